/*
 * Turns game events and button presses into changes of a few shared flags, and hands the visible
 * work to the helper members. Start subscribes the handlers and prepares the vehicles; Play then
 * sets isGameRunning, and until that happens Update answers only the horn. The flags ride,
 * iscrash, crashStarted and fadeIsNotRuning, with the statics BikeControl::iscrash and
 * FadeInAnimatinoScript::fadeFlag, decide together whether a press counts or a crash routine may
 * start. Mission outcome handlers set their flags first and call PauseGame afterwards. Longer
 * sequences such as a crash run as routines over many frames.
 */
#include "controller/ComponentsController.h"

#include "audio/AudioManager.h"
#include "base/Constants.h"
#include "base/NitroCharges.h"
#include "bike/BikeControl.h"
#include "controller/CrashAndReward.h"
#include "controller/SceneToggle.h"
#include "law/IllegalRideDetection.h"
#include "law/PlayerHidingScript.h"
#include "law/PoliceCarController.h"
#include "missions/MissionStatusController.h"
#include "missions/TimeController.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rides/FadeInAnimatinoScript.h"
#include "shops/BikeShopManager.h"

namespace hs::game {

namespace {

void Show(const Ref<GameObject>& object, bool shown) { SceneToggle::Show(object, shown); }

}  // namespace

// Done in Awake so that it comes before Start calls SetUpStartMode on the same helper.
void ComponentsController::Awake() { rides_.VehicleInitialization(); }

void ComponentsController::Start() {
  // Four events end in OnMissionReseted: caught by police, too many crashes, off-road failure and
  // time limit. Each must supply the reason text and the three status flags that the handler
  // takes.
  PoliceCarController::OnPoliceCaught.Subscribe(this, &ComponentsController::OnMissionReseted);
  CrashAndReward::OnPlayerMaximumCrashedEvent.Subscribe(this, &ComponentsController::OnMissionReseted);
  PlayerHidingScript::OnHideSuccessEvent.Subscribe(this, &ComponentsController::OnSuccessfullCoolDown);
  IllegalRideDetection::OnOffRoadMissionFailed.Subscribe(this, &ComponentsController::OnMissionReseted);
  IllegalRideDetection::OnTrafficCounterIncrement.Subscribe(this, &ComponentsController::OnTrafficCounterIncremented);
  MissionStatusController::OnMissionStartEvent.Subscribe(this, &ComponentsController::OnMissionStarted);
  MissionStatusController::OnMissionCompleteEvent.Subscribe(this, &ComponentsController::OnMissionCompleted);
  TimeController::OnTimeLimitExceed.Subscribe(this, &ComponentsController::OnMissionReseted);
  BikeShopManager::OnBikeShopDataUpdate.Subscribe(this, &ComponentsController::OnBikeShopDataUpdated);
  BikeControl::OnNitroUse.Subscribe(this, &ComponentsController::OnNitroUsed);
  // The number passed by the event is ignored; ShowCount takes no argument. The direct call after
  // it shows the count without waiting for a first change.
  NitroCharges::OnNitroChargesChanged.Subscribe(this, [this](int) { nitroDisplay_.ShowCount(); });
  nitroDisplay_.ShowCount();

  aManager = FindObjectOfType<AudioManager>();
  MenuEnableSound();

  panels_.HideAtStart();

  // A static member, so this one assignment serves all PoliceCarController objects.
  PoliceCarController::playerTrans = playerTranfrom;

  // Whatever the list held is dropped and it is filled by tag alone, so a vehicle already in it is
  // not listed twice and given its components twice.
  vehicles.clear();
  for (GameObject* v : GameObject::FindGameObjectsWithTag("Vehicle")) vehicles.emplace_back(v);
  // These lookups by name replace any objects the scene had set in the two fields.
  rideButton = GameObject::Find("RideOnButton");
  missionButton = GameObject::Find("StartMission");

  for (const Ref<GameObject>& v : vehicles) {
    v->AddComponent<FadeInAnimatinoScript>();
    auto* zone = v->AddComponent<BoxCollider>();
    // A trigger reports overlaps without blocking movement. The box covers x from -1 to 0 and y
    // and z from -0.5 to 0.5 in the vehicle's local space, so it lies on one side of the vehicle's
    // origin.
    zone->SetIsTrigger(true);
    zone->SetCenter(Vector3(-0.5f, 0, 0));
    zone->SetSize(Vector3(1, 1, 1));
  }

  rides_.SetUpStartMode();

  // Update does not touch the ride button before Play, so it has to be hidden here while the menu
  // is open.
  if (SceneToggle::IsActive(menuPanel)) Show(rideButton, false);

  Show(playerIcon, true);
  Show(bikeIcon, false);
  Show(bikeLocationIcon, true);
  playerTranfrom->SetPosition(ridePosition->transform()->position());
}

void ComponentsController::Update() {
  if (isGameRunning) {
    UpdateControlLayout();
    UpdateRideButton();
    // BikeControl::iscrash stays true until Crash ends, about 4.6 seconds later. Without
    // crashStarted a new routine would start on each frame of that time.
    if (BikeControl::iscrash && !crashStarted) {
      crashStarted = true;
      StartRoutine(Crash());
    }
    TryRidePress();
    // While riding the same button gets the rider off, wherever the bike is.
    if (ride) FadeInAnimatinoScript::fadeFlag = true;
  }
  // Stands outside the isGameRunning check, so the horn also sounds before play.
  if (Input::GetVirtualButtonDown("Horn")) sounds_.PlaySound("bikeHorn");
}

void ComponentsController::UpdateControlLayout() {
  // With no saved choice both controls stay as they are. Otherwise 0 shows the right control and
  // any other value the left one; the setting is read each frame, so a change takes effect without
  // a restart.
  if (!Prefs::HasKey(AudioManager::kLeftHandKey)) return;
  const bool leftHanded = Prefs::GetInt(AudioManager::kLeftHandKey) != 0;
  Show(rightControl, !leftHanded);
  Show(leftControl, leftHanded);
}

// Decides only whether the button is shown; TryRidePress has its own conditions and does not ask
// this method. The three reason flags come from OnMissionReseted and keep the button hidden as
// long as one of them is set.
bool ComponentsController::RideButtonBlocked() const {
  return SceneToggle::IsActive(menuPanel) || reasonTimeLimitExcide || reasonPoliceCaught || reasonOffRoad ||
         SceneToggle::IsActive(bikeController) || SceneToggle::IsActive(scorePanel);
}

void ComponentsController::UpdateRideButton() {
  if (RideButtonBlocked()) {
    Show(rideButton, false);
    return;
  }
  Show(rideButton, FadeInAnimatinoScript::fadeFlag);
}

void ComponentsController::TryRidePress() {
  if (!Input::GetVirtualButtonDown("Ride")) return;
  // A press counts only when fadeFlag is up, no crash is under way and no earlier switch is still
  // fading. Update raises fadeFlag while ride is true, so getting off passes that test anywhere.
  if (iscrash || !FadeInAnimatinoScript::fadeFlag || !fadeIsNotRuning || BikeControl::iscrash) return;
  rides_.StopBikeForSwitch();
  // Started before ride flips, so any part of the routine that runs at once still sees the old
  // value. Moving the flip above this line could change what the switch does.
  StartRoutine(rides_.FadeImage());
  const bool wasRiding = ride;
  ride = !ride;
  // Only getting off hides the bike controls here.
  if (wasRiding) Show(bikeController, false);
}

void ComponentsController::Play() {
  panels_.ShowPlayInterface();
  MenuDisableSound();
  isGameRunning = true;
  Show(mobileSingleStickControl, true);
  Show(miniMapPanel, true);
  Show(deafultInfoPanel, true);
  OnBikeShopDataUpdated();
  // Kept last: on a first run it stops game time, and by then the panels, sound and nitro display
  // are already set up.
  CheckingFirstTime();
}

void ComponentsController::CheckingFirstTime() {
  // The presence of the key is the marker, not its value. It is saved before the tutorial panel
  // appears, so leaving the game during the tutorial does not bring it back next time.
  if (Prefs::HasKey(Constants::isFirstTime)) return;
  Prefs::SetInt(Constants::isFirstTime, 1);
  Prefs::Save();
  Show(tPanelParent, true);
  Time::SetTimeScale(0);
}

void ComponentsController::MenuEnableSound() { sounds_.MenuEnableSound(); }

void ComponentsController::MenuDisableSound() { sounds_.MenuDisableSound(); }

void ComponentsController::OnBikeShopDataUpdated() {
  nitroDisplay_.Refresh();
  // Raised after the refresh, so listeners run when the display is already up to date.
  OnNitroValueChanged.Raise();
}

void ComponentsController::OnNitroUsed(Object*, const EventArgs&) { OnBikeShopDataUpdated(); }

void ComponentsController::EnableSettingsPanel() { panels_.EnableSettingsPanel(); }

void ComponentsController::EnableTutorial() { panels_.EnableTutorial(); }

void ComponentsController::PanelHandler() { panels_.PanelHandler(); }

void ComponentsController::EnableControllerPanels() { panels_.EnableControllerPanels(); }

void ComponentsController::CloseReStartPannel() { panels_.CloseReStartPannel(); }

void ComponentsController::RideSkateBoard() {
  // Besides the states in which the button is ignored, `vehicle` blocks it too; that flag is
  // static and not a member of one controller.
  if (!isGameRunning || ride || vehicle || iscrash || BikeControl::iscrash || !fadeIsNotRuning) return;
  // Flipped before the helper runs, so the helper already finds the new state.
  skateBoard = !skateBoard;
  if (skateBoard) {
    rides_.SkateBoardOn();
  } else {
    rides_.SkateBoardOff();
  }
}

void ComponentsController::CloseScorePanel() { panels_.CloseScorePanel(); }

// ---- Mission outcome and wanted stars ----

void ComponentsController::OnMissionStarted(Object*, const EventArgs&) {
  panels_.SetShopZonesOpen(false);
  // Runs as a routine, so the handler returns without waiting for the message to finish.
  StartRoutine(pause_.StatusPrint(Constants::missionStartStatus));
}

void ComponentsController::OnMissionCompleted(Object*, const EventArgs&) {
  StartRoutine(pause_.StatusPrint(Constants::missionEndStatus));
  // Set before PauseGame, so the pause starts with the outcome already known. The music is stopped
  // before the victory sound so that the two do not overlap.
  missionCompleted = true;
  sounds_.StopSound("bgMusic");
  sounds_.PlayVictorySound("victorySound");
  pause_.PauseGame();
  StartRoutine(sounds_.PlayBGSound());
}

void ComponentsController::OnMissionReseted(const std::string& reason, bool offRoadStatus, bool policeCaughtStatus,
                                            bool timiLimitStatus) {
  failResaon->SetText(reason);
  // All three flags are written on each failure, so none lingers from an earlier one. A call with
  // false, false, true leaves only reasonTimeLimitExcide set, and RideButtonBlocked then hides the
  // ride button.
  reasonOffRoad = offRoadStatus;
  reasonPoliceCaught = policeCaughtStatus;
  reasonTimeLimitExcide = timiLimitStatus;
  missionFailed = true;
  // Listeners run with the reason flags and missionFailed already set, but before the game is
  // paused.
  OnMissionFailedEvent.Raise();
  sounds_.StopSound("bgMusic");
  sounds_.PlaySound("loseSound");
  pause_.PauseGame();
  StartRoutine(sounds_.PlayBGSound());
}

void ComponentsController::OnSuccessfullCoolDown() {
  // As with the other outcomes, the flag is set before the pause; here the music is left alone.
  playerSuccessfullCoolDown = true;
  pause_.PauseGame();
}

void ComponentsController::RestartMission() { pause_.RestartMission(); }

void ComponentsController::OnTrafficCounterIncremented(Object*, const EventArgs&) {
  sounds_.StopSound("bgMusic");
  // Read once, so the star, the chase sound and the message all use the same count.
  const int counter = IllegalRideDetection::trafficCounter;
  pause_.ShowStar(counter);
  sounds_.PlayChase(counter);
  StartRoutine(pause_.TraficCounterStatusPrint(counter));
}

void ComponentsController::ResetStar() { pause_.ResetStar(); }

// ---- Crashes ----

Routine ComponentsController::Crash() {
  co_await WaitSeconds{3.1f};
  // Cleared directly, since TryRidePress refuses to act while BikeControl::iscrash is set. The
  // player comes back and the vehicle is switched off in the same step.
  ride = false;
  rides_.activatePlayer(true);
  rides_.enableVehicle(false);
  // Set before the event, so listeners find the player on foot and the crash still marked. It
  // holds for the 1.5 seconds below and blocks riding and skateboarding.
  iscrash = true;
  OnPlayerCrashedEvent.Raise();
  co_await WaitSeconds{1.5f};
  iscrash = false;
  // The bike is held kinematic while its velocity is zeroed, then handed back to physics so that
  // it does not go on with the speed of the crash.
  rbBike->SetIsKinematic(true);
  rbBike->SetVelocity(Vector3::zero);
  rbBike->SetIsKinematic(false);
  auto* control = bike->GetComponent<BikeControl>();
  // The pair ends with the control disabled, as suits a player on foot, and gives any enable and
  // disable hooks a chance to run.
  control->SetEnabled(true);
  control->SetEnabled(false);
  // Both flags must be down before the routine ends. Clearing crashStarted with a wait before
  // BikeControl::iscrash falls would let Update start a second Crash.
  BikeControl::iscrash = false;
  crashStarted = false;
}

// The strings are separate from the C++ names: renaming a member leaves its registered name
// unchanged, and changing a string breaks whatever looks the field up by it.
void ComponentsController::Describe(TypeBuilder<ComponentsController>& b) {
  using C = ComponentsController;
  b.EventField("OnNitroValueChanged", OnNitroValueChanged);
  b.EventField("OnResetEvent", OnResetEvent);
  b.EventField("OnMissionFailedOrSuccessEvent", OnMissionFailedOrSuccessEvent);
  b.EventField("OnPlayerCrashedEvent", OnPlayerCrashedEvent);
  b.EventField("OnMissionFailedEvent", OnMissionFailedEvent);
  b.EventField("OnShowAdEvent", OnShowAdEvent);
  // These three are registered by plain address, not by member pointer, because they are static
  // and shared by all controllers.
  b.Field("isGameRunning", &isGameRunning);
  b.Field("vehicle", &vehicle);
  b.Field("isWaterRefreshed", &isWaterRefreshed);
  b.Field("vehicles", &C::vehicles);
  b.Field("player", &C::player);
  b.Field("playerTranfrom", &C::playerTranfrom);
  b.Field("skateBoardTranfrom", &C::skateBoardTranfrom);
  b.Field("playerParent", &C::playerParent);
  b.Field("playerController", &C::playerController);
  b.Field("bike", &C::bike);
  b.Field("rbBike", &C::rbBike);
  b.Field("rbSkateboard", &C::rbSkateboard);
  b.Field("bikeUI", &C::bikeUI);
  b.Field("skateBoardController", &C::skateBoardController);
  b.Field("bikeController", &C::bikeController);
  b.Field("bikeCamera", &C::bikeCamera);
  b.Field("bikePlayer", &C::bikePlayer);
  b.Field("ridePlayer", &C::ridePlayer);
  b.Field("tpsPlayer", &C::tpsPlayer);
  b.Field("tpsRider", &C::tpsRider);
  b.Field("ridePosition", &C::ridePosition);
  b.Field("minMap", &C::minMap);
  b.Field("minMapForPlayer", &C::minMapForPlayer);
  b.Field("minMapForVehicle", &C::minMapForVehicle);
  b.Field("menuCamera", &C::menuCamera);
  b.Field("playerCamera", &C::playerCamera);
  b.Field("menuPanel", &C::menuPanel);
  b.Field("subMenuPanel", &C::subMenuPanel);
  b.Field("rightControl", &C::rightControl);
  b.Field("leftControl", &C::leftControl);
  b.Field("leftNitro", &C::leftNitro);
  b.Field("rightNitro", &C::rightNitro);
  b.Field("nitroBar", &C::nitroBar);
  b.Field("paintShopZone", &C::paintShopZone);
  b.Field("bikeShopZone", &C::bikeShopZone);
  b.Field("firstTime", &C::firstTime);
  b.Field("ride", &C::ride);
  b.Field("skateBoard", &C::skateBoard);
  b.Field("reasonOffRoad", &C::reasonOffRoad);
  b.Field("reasonPoliceCaught", &C::reasonPoliceCaught);
  b.Field("reasonTimeLimitExcide", &C::reasonTimeLimitExcide);
  b.Field("fadeInNotExecuited", &C::fadeInNotExecuited);
  b.Field("playerSuccessfullCoolDown", &C::playerSuccessfullCoolDown);
  b.Field("missionFailed", &C::missionFailed);
  b.Field("missionCompleted", &C::missionCompleted);
  b.Field("water", &C::water);
  b.Field("starIconList", &C::starIconList);
  b.Field("reStartPanel", &C::reStartPanel);
  b.Field("rideButton", &C::rideButton);
  b.Field("missionButton", &C::missionButton);
  b.Field("scorePanel", &C::scorePanel);
  b.Field("audioPanel", &C::audioPanel);
  b.Field("deafultInfoPanel", &C::deafultInfoPanel);
  b.Field("settingsButton", &C::settingsButton);
  b.Field("mobileSingleStickControl", &C::mobileSingleStickControl);
  b.Field("miniMapPanel", &C::miniMapPanel);
  b.Field("playerIcon", &C::playerIcon);
  b.Field("bikeIcon", &C::bikeIcon);
  b.Field("bikeLocationIcon", &C::bikeLocationIcon);
  b.Field("tPanelParent", &C::tPanelParent);
  b.Field("bikeShopOpenButton", &C::bikeShopOpenButton);
  b.Field("paintShopOpenButton", &C::paintShopOpenButton);
  b.Field("fadeImage", &C::fadeImage);
  b.Field("missionPauseImage", &C::missionPauseImage);
  b.Field("gameStatus", &C::gameStatus);
  b.Field("missionStatus", &C::missionStatus);
  b.Field("failResaon", &C::failResaon);
  b.Field("nitroValue", &C::nitroValue);
  b.Field("initPositionBike", &C::initPositionBike);
  b.Field("psPositionBike", &C::psPositionBike);
  b.Field("initRotationBike", &C::initRotationBike);
  b.Field("initPositionSkateBoard", &C::initPositionSkateBoard);
  b.Field("initRotationSkateBoard", &C::initRotationSkateBoard);
  b.Field("initPositionPlayer", &C::initPositionPlayer);
  b.Field("psPositionPlayer", &C::psPositionPlayer);
  b.Field("initRotationPlayer", &C::initRotationPlayer);
  b.Field("aManager", &C::aManager);
  // These three are worded in the negative and start true; false means the routine is running.
  // TryRidePress and RideSkateBoard test fadeIsNotRuning this way.
  b.Field("isRoutineStatusPrintNotRuning", &C::isRoutineStatusPrintNotRuning);
  b.Field("fadeIsNotRuning", &C::fadeIsNotRuning);
  b.Field("resetFadeIsNotRuning", &C::resetFadeIsNotRuning);
  // Distinct from BikeControl::iscrash: Crash raises this one only for its last 1.5 seconds, while
  // the static one lasts from the crash itself to the end of the routine.
  b.Field("iscrash", &C::iscrash);
  b.Field("crashStarted", &C::crashStarted);
  b.Field("isPlayerControlOn", &C::isPlayerControlOn);
  b.Field("isBikeControlOn", &C::isBikeControlOn);
  // Operations that can be called by name, such as from scene buttons. The mission outcome
  // handlers are not among them, since they are reached through their events.
  b.Op("Play", &C::Play);
  b.Op("RideSkateBoard", &C::RideSkateBoard);
  b.Op("EnableSettingsPanel", &C::EnableSettingsPanel);
  b.Op("EnableTutorial", &C::EnableTutorial);
  b.Op("CloseReStartPannel", &C::CloseReStartPannel);
  b.Op("CloseScorePanel", &C::CloseScorePanel);
  b.Op("MenuEnableSound", &C::MenuEnableSound);
  b.Op("MenuDisableSound", &C::MenuDisableSound);
  b.Op("RestartMission", &C::RestartMission);
  b.Op("OnBikeShopDataUpdated", &C::OnBikeShopDataUpdated);
  b.Op("PanelHandler", &C::PanelHandler);
  b.Op("EnableControllerPanels", &C::EnableControllerPanels);
  b.Op("ResetStar", &C::ResetStar);
}

HS_REGISTER(ComponentsController);

}  // namespace hs::game
