#include "controller/ComponentsController.h"

#include "audio/AudioManager.h"
#include "base/Constants.h"
#include "bike/BikeControl.h"
#include "controller/CrashAndReward.h"
#include "law/IllegalRideDetection.h"
#include "law/PlayerHidingScript.h"
#include "law/PoliceCarController.h"
#include "minimap/MinimapCameraMover.h"
#include "missions/MissionStatusController.h"
#include "missions/TimeController.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/CloudVariables.h"
#include "rides/FadeInAnimatinoScript.h"
#include "shops/BikeShopManager.h"

namespace game {

namespace {

const std::string kTrafficRuleMessage = "You've broken a traffic rule!";
// Height at which the bike is parked after a police catch.
constexpr float kBikeAtPSHeight = 0.08540384f;

void Show(const Ref<GameObject>& object, bool shown) { object->SetActive(shown); }

bool IsActive(const Ref<GameObject>& object) { return object->activeInHierarchy(); }

Color Black(float alpha) { return Color(0, 0, 0, alpha); }

// A shop zone's trigger is its own box collider or that of its nearest parent.
BoxCollider* ZoneCollider(const Ref<GameObject>& zone) { return zone->GetComponentInParent<BoxCollider>(); }

}  // namespace

void ComponentsController::Awake() { VehicleInitialization(); }

void ComponentsController::Start() {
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

  aManager = FindObjectOfType<AudioManager>();
  MenuEnableSound();

  Show(settingsButton, false);
  Show(mobileSingleStickControl, false);
  Show(miniMapPanel, false);
  Show(subMenuPanel, false);
  ResetStar();
  fadeImage->SetEnabled(false);
  missionPauseImage->SetEnabled(false);
  Show(scorePanel, false);
  Show(reStartPanel, false);
  Show(deafultInfoPanel, false);
  Show(leftNitro, false);
  Show(rightNitro, false);
  Show(nitroBar, false);

  PoliceCarController::playerTrans = playerTranfrom;

  vehicles.clear();
  for (GameObject* v : GameObject::FindGameObjectsWithTag("Vehicle")) vehicles.emplace_back(v);
  rideButton = GameObject::Find("RideOnButton");
  missionButton = GameObject::Find("StartMission");

  for (const Ref<GameObject>& v : vehicles) {
    v->AddComponent<FadeInAnimatinoScript>();
    auto* zone = v->AddComponent<BoxCollider>();
    zone->SetIsTrigger(true);
    zone->SetCenter(Vector3(-0.5f, 0, 0));
    zone->SetSize(Vector3(1, 1, 1));
  }

  Show(bikePlayer, ride);
  Show(ridePlayer, ride);
  Show(tpsPlayer, !ride);
  enableVehicle(ride);
  enablePlayer(!ride);
  Show(tpsRider, ride);
  enableSkateBoard(skateBoard);

  if (IsActive(menuPanel)) Show(rideButton, false);

  ShowPlayerIcons();
  playerTranfrom->SetPosition(ridePosition->transform()->position());
}

void ComponentsController::Update() {
  if (isGameRunning) {
    UpdateControlLayout();
    UpdateRideButton();
    if (BikeControl::iscrash && !crashStarted) {
      crashStarted = true;
      StartRoutine(Crash());
    }
    TryRidePress();
    // While riding the same button gets the rider off, wherever the bike is.
    if (ride) FadeInAnimatinoScript::fadeFlag = true;
  }
  if (Input::GetVirtualButtonDown("Horn")) PlaySound("bikeHorn");
}

void ComponentsController::UpdateControlLayout() {
  if (!Prefs::HasKey(AudioManager::kLeftHandKey)) return;
  const bool leftHanded = Prefs::GetInt(AudioManager::kLeftHandKey) != 0;
  Show(rightControl, !leftHanded);
  Show(leftControl, leftHanded);
}

bool ComponentsController::RideButtonBlocked() const {
  return IsActive(menuPanel) || reasonTimeLimitExcide || reasonPoliceCaught || reasonOffRoad ||
         IsActive(bikeController) || IsActive(scorePanel);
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
  if (iscrash || !FadeInAnimatinoScript::fadeFlag || !fadeIsNotRuning || BikeControl::iscrash) return;
  StopBikeForSwitch();
  StartRoutine(FadeImage());
  const bool wasRiding = ride;
  ride = !ride;
  if (wasRiding) Show(bikeController, false);
}

void ComponentsController::StopBikeForSwitch() {
  rbBike->SetIsKinematic(true);
  auto* control = bike->GetComponent<BikeControl>();
  control->SetEnabled(false);
  control->activeControl = false;
  rbBike->SetVelocity(Vector3::zero);
  rbBike->SetAngularVelocity(Vector3::zero);
  rbBike->Sleep();
}

void ComponentsController::Play() {
  Show(menuCamera, false);
  Show(menuPanel, false);
  Show(settingsButton, true);
  MenuDisableSound();
  isGameRunning = true;
  Show(mobileSingleStickControl, true);
  Show(miniMapPanel, true);
  Show(deafultInfoPanel, true);
  OnBikeShopDataUpdated();
  CheckingFirstTime();
}

void ComponentsController::CheckingFirstTime() {
  if (Prefs::HasKey(Constants::isFirstTime)) return;
  Prefs::SetInt(Constants::isFirstTime, 1);
  Prefs::Save();
  Show(tPanelParent, true);
  Time::SetTimeScale(0);
}

void ComponentsController::MenuEnableSound() {
  StopSound("bgMusic");
  PlaySound("menuBackgroundSound");
}

void ComponentsController::MenuDisableSound() {
  if (IsActive(menuPanel)) return;
  StopSound("menuBackgroundSound");
  PlaySound("bgMusic");
}

void ComponentsController::OnBikeShopDataUpdated() {
  const int n = Prefs::GetInt(Constants::nitroKey, 0);
  const bool hasNitro = n >= 1;
  Show(leftNitro, hasNitro);
  Show(rightNitro, hasNitro);
  Show(nitroBar, hasNitro);
  nitroValue->SetText(std::to_string(n));
  CloudVariables::NitroValue = std::to_string(n);
  OnNitroValueChanged.Raise();
}

void ComponentsController::OnNitroUsed(Object*, const EventArgs&) { OnBikeShopDataUpdated(); }

void ComponentsController::EnableSettingsPanel() {
  Show(bikeShopOpenButton, false);
  Show(paintShopOpenButton, false);
  Show(audioPanel, true);
  MenuEnableSound();
  Show(settingsButton, false);
  Time::SetTimeScale(0);
}

void ComponentsController::EnableTutorial() {
  Show(tPanelParent, true);
  Time::SetTimeScale(0);
}

void ComponentsController::PanelHandler() {
  if (missionFailed) {
    Show(reStartPanel, true);
    Show(scorePanel, false);
  } else if (missionCompleted) {
    Show(reStartPanel, false);
    Show(scorePanel, true);
  }
  missionFailed = false;
  missionCompleted = false;
  if (IsActive(bikeController)) {
    isBikeControlOn = true;
    Show(bikeController, false);
  } else if (IsActive(playerController)) {
    isPlayerControlOn = true;
    Show(playerController, false);
  }
  Show(miniMapPanel, false);
  Show(rideButton, false);
}

void ComponentsController::EnableControllerPanels() {
  if (isPlayerControlOn || reasonPoliceCaught) {
    Show(playerController, true);
  } else if (isBikeControlOn && !IsActive(playerController)) {
    Show(bikeController, true);
  }
  Show(rideButton, true);
  Show(miniMapPanel, true);
  Show(settingsButton, true);
  isPlayerControlOn = false;
  isBikeControlOn = false;
}

void ComponentsController::CloseReStartPannel() {
  Show(reStartPanel, false);
  EnableControllerPanels();
  if (reasonOffRoad || reasonTimeLimitExcide) {
    rbBike->SetVelocity(Vector3::zero);
    rbBike->SetIsKinematic(false);
  }
  reasonOffRoad = false;
  reasonPoliceCaught = false;
  reasonTimeLimitExcide = false;
}

void ComponentsController::CloseScorePanel() {
  Show(scorePanel, false);
  EnableControllerPanels();
  rbSkateboard->SetIsKinematic(false);
  rbBike->SetVelocity(Vector3::zero);
  rbBike->SetIsKinematic(false);
  reasonOffRoad = false;
  reasonPoliceCaught = false;
  reasonTimeLimitExcide = false;
}

// ---- Ride modes ----

void ComponentsController::VehicleInitialization() {
  const Vector3 bikeAtPS = GameObject::Find(Constants::bikeAtPSObjName)->transform()->position();
  psPositionBike = Vector3(bikeAtPS.x, kBikeAtPSHeight, bikeAtPS.z);
  initPositionBike = bike->transform()->position();
  initRotationBike = bike->transform()->rotation();
  initPositionSkateBoard = skateBoardTranfrom->position();
  initRotationSkateBoard = skateBoardTranfrom->localRotation();
  psPositionPlayer = GameObject::Find(Constants::playerAtPSObjName)->transform()->position();
  initPositionPlayer = player->transform()->position();
  initRotationPlayer = player->transform()->localRotation();
}

void ComponentsController::BikaAndPlayerAtPS() {
  rbBike->SetVelocity(Vector3::zero);
  bike->transform()->SetPosition(psPositionBike);
  bike->transform()->SetLocalRotation(Quaternion::Euler(Constants::bikepositionATPS));
  player->transform()->SetPosition(psPositionPlayer);
  player->transform()->SetLocalRotation(initRotationPlayer);
}

bool ComponentsController::NoPanelRemembered() const { return !isBikeControlOn && !isPlayerControlOn; }

void ComponentsController::SetPoliceAndMinimapTarget(Transform* target) {
  PoliceCarController::playerTrans = target;
  SetMinimapTarget(target);
}

void ComponentsController::SetMinimapTarget(Transform* target) {
  // A scene without a minimap camera has nothing to retarget.
  if (auto* mover = FindObjectOfType<MinimapCameraMover>()) mover->targetPlayer = target;
}

void ComponentsController::HangMinimap(const Ref<GameObject>& holder) {
  // The minimap takes the holder's layout, so it keeps its local placement.
  minMap->transform()->SetParent(holder->transform(), false);
}

void ComponentsController::ShowPlayerIcons() {
  Show(playerIcon, true);
  Show(bikeIcon, false);
  Show(bikeLocationIcon, true);
}

void ComponentsController::enableVehicle(bool enable) {
  Show(bikeCamera, enable);
  if (!enable) rbBike->SetIsKinematic(true);
  rbBike->SetVelocity(Vector3::zero);
  rbBike->SetIsKinematic(false);
  Show(bikeController, enable);
  StartRoutine(EnableBike(enable));
  Show(bikeUI, enable);
  if (!enable) {
    FadeInAnimatinoScript::fadeFlag = false;
    vehicle = nullptr;
    return;
  }
  HangMinimap(minMapForVehicle);
  Show(playerIcon, false);
  Show(bikeIcon, true);
  Show(bikeLocationIcon, false);
  bike->GetComponent<BikeControl>()->activeControl = true;
  SetPoliceAndMinimapTarget(bike->transform());
  vehicle = bike;
  if (isWaterRefreshed) return;
  Show(water, false);
  Show(water, true);
  isWaterRefreshed = true;
}

Routine ComponentsController::EnableBike(bool enable) {
  auto* control = bike->GetComponent<BikeControl>();
  if (enable) {
    Show(ridePlayer, true);
  } else {
    control->SetEnabled(false);
    Show(bikePlayer, false);
    Show(ridePlayer, false);
  }
  co_await WaitSeconds{0.5f};
  if (enable) {
    control->SetEnabled(true);
    control->activeControl = true;
    Show(bikePlayer, true);
    Show(ridePlayer, false);
  } else {
    StartRoutine(BikeController());
  }
  fadeIsNotRuning = true;
}

Routine ComponentsController::BikeController() {
  // The riderless bike settles under physics for a second, then stands frozen.
  auto* control = bike->GetComponent<BikeControl>();
  control->activeControl = false;
  control->SetEnabled(true);
  co_await WaitSeconds{1.f};
  control->SetEnabled(false);
  control->activeControl = true;
}

void ComponentsController::enablePlayer(bool enable) {
  Show(bikeUI, !enable);
  StartRoutine(EnablePlayer(enable));
  // Bodies keep their world placement when they change hands.
  if (skateBoard) {
    skateBoardTranfrom->SetParent(playerParent->transform());
    player->transform()->SetParent(skateBoardTranfrom);
  } else {
    player->transform()->SetParent(playerParent->transform());
    skateBoardTranfrom->SetParent(playerTranfrom);
  }
  if (!enable) return;
  SetPoliceAndMinimapTarget(playerTranfrom);
  HangMinimap(minMapForPlayer);
  ShowPlayerIcons();
}

Routine ComponentsController::EnablePlayer(bool enable) {
  Show(playerCamera, enable);
  if (enable) {
    Show(tpsRider, true);
  } else {
    if (NoPanelRemembered()) Show(playerController, false);
    Show(tpsPlayer, false);
    playerTranfrom->gameObject()->SetActive(false);
  }
  co_await WaitSeconds{0.5f};
  // The first call comes from start: the player stays where the scene put it.
  if (enable && !firstTime) {
    Show(tpsRider, false);
    Show(tpsPlayer, true);
    playerTranfrom->SetPosition(ridePosition->transform()->position());
    playerTranfrom->gameObject()->SetActive(true);
    if (NoPanelRemembered()) Show(playerController, true);
  }
  firstTime = false;
}

void ComponentsController::enableSkateBoard(bool enable) {
  Show(playerCamera, !enable);
  playerTranfrom->gameObject()->SetActive(!enable);
  rbSkateboard->SetIsKinematic(!enable);
  skateBoardTranfrom->gameObject()->SetActive(enable);
  if (NoPanelRemembered()) Show(playerController, !enable);
  HangMinimap(minMapForPlayer);
  if (enable) SetPoliceAndMinimapTarget(skateBoardTranfrom);
}

void ComponentsController::activatePlayer(bool enable) {
  Show(bikeUI, !enable);
  Show(tpsPlayer, enable);
  playerTranfrom->SetPosition(ridePosition->transform()->position());
  playerTranfrom->gameObject()->SetActive(enable);
  if (NoPanelRemembered()) Show(playerController, enable);
  Show(playerCamera, enable);
  if (!enable) return;
  PoliceCarController::playerTrans = bikePlayer->transform();
  SetMinimapTarget(playerTranfrom);
  HangMinimap(minMapForPlayer);
  ShowPlayerIcons();
}

Routine ComponentsController::FadeImage() {
  fadeIsNotRuning = false;
  fadeImage->SetColor(Black(0));
  float t = 0;
  co_await NextFrame{};
  for (t += Time::deltaTime(); t <= 1.0f; t += Time::deltaTime()) co_await NextFrame{};
  co_await NextFrame{};
  const bool bikeBranch = FadeInAnimatinoScript::fadeFlag;
  if (bikeBranch) {
    enablePlayer(!ride);
    enableVehicle(ride);
  } else {
    enablePlayer(!skateBoard);
    enableSkateBoard(skateBoard);
  }
  for (t = 1.0f - Time::deltaTime(); t >= 0; t -= Time::deltaTime()) co_await NextFrame{};
  fadeImage->SetEnabled(false);
  // After the bike branch EnableBike accepts presses again, half a second after the swap.
  if (!bikeBranch) fadeIsNotRuning = true;
}

// ---- Mission outcome and wanted stars ----

void ComponentsController::SetShopZonesOpen(bool open) {
  for (const Ref<GameObject>* zone : {&paintShopZone, &bikeShopZone}) {
    Show(*zone, open);
    BoxCollider* trigger = ZoneCollider(*zone);
    trigger->SetEnabled(open);
    if (open) trigger->SetIsTrigger(true);
  }
}

void ComponentsController::OnMissionStarted(Object*, const EventArgs&) {
  SetShopZonesOpen(false);
  StartRoutine(StatusPrint(Constants::missionStartStatus));
}

void ComponentsController::OnMissionCompleted(Object*, const EventArgs&) {
  StartRoutine(StatusPrint(Constants::missionEndStatus));
  missionCompleted = true;
  StopSound("bgMusic");
  aManager->PlayVictorySound("victorySound");
  PauseGame();
  StartRoutine(PlayBGSound());
}

void ComponentsController::OnMissionReseted(const std::string& reason, bool offRoadStatus, bool policeCaughtStatus,
                                            bool timiLimitStatus) {
  failResaon->SetText(reason);
  reasonOffRoad = offRoadStatus;
  reasonPoliceCaught = policeCaughtStatus;
  reasonTimeLimitExcide = timiLimitStatus;
  missionFailed = true;
  OnMissionFailedEvent.Raise();
  StopSound("bgMusic");
  PlaySound("loseSound");
  PauseGame();
  StartRoutine(PlayBGSound());
}

void ComponentsController::OnSuccessfullCoolDown() {
  playerSuccessfullCoolDown = true;
  PauseGame();
}

void ComponentsController::PauseGame() {
  rbSkateboard->SetIsKinematic(true);
  rbBike->SetIsKinematic(true);
  rbBike->SetVelocity(Vector3::zero);
  if (IsActive(missionPauseImage->gameObject()) && missionPauseImage->isEnabled()) missionPauseImage->SetEnabled(false);
  // A pause arriving during a running fade-in starts no second one.
  if (fadeInNotExecuited) StartRoutine(MissionPauseEffectFadeIn());
}

Routine ComponentsController::MissionPauseEffectFadeIn() {
  fadeInNotExecuited = false;
  missionPauseImage->SetEnabled(true);
  // Rounding halves to even, the fade ends in the first frame with a at or above 1.5.
  for (float a = 0; Mathf::RoundToInt(a) < 2; a += Time::deltaTime()) {
    missionPauseImage->SetColor(Black(a));
    co_await NextFrame{};
  }
  OnResetEvent.Raise();
  Show(settingsButton, false);
  if (playerSuccessfullCoolDown) {
    rbSkateboard->SetIsKinematic(false);
    rbBike->SetVelocity(Vector3::zero);
    rbBike->SetIsKinematic(false);
    Show(settingsButton, true);
  } else {
    OnMissionFailedOrSuccessEvent.Raise();
    PanelHandler();
    SetShopZonesOpen(true);
  }
  ResetStar();
  RestartMission();
}

void ComponentsController::RestartMission() {
  StartRoutine(MissionPauseEffectFadeOut());
  fadeInNotExecuited = true;
  PoliceCarController::isMissionAborted = false;
  IllegalRideDetection::offRoadNotFinned = true;
  BikeControl::iscrash = false;
  if (resetFadeIsNotRuning) StartRoutine(Fade());
  if (reasonPoliceCaught) ride = !ride;
  playerSuccessfullCoolDown = false;
}

Routine ComponentsController::MissionPauseEffectFadeOut() {
  const bool coolDown = playerSuccessfullCoolDown;
  for (float a = 1.0f; a >= 0; a -= Time::deltaTime()) {
    missionPauseImage->SetColor(Black(a));
    co_await NextFrame{};
  }
  missionPauseImage->SetEnabled(false);
  if (!coolDown) OnShowAdEvent.Raise();
  const bool anyReason = reasonOffRoad || reasonPoliceCaught || reasonTimeLimitExcide;
  if (!IsActive(scorePanel) && anyReason) Show(reStartPanel, true);
}

Routine ComponentsController::Fade() {
  resetFadeIsNotRuning = false;
  co_await WaitSeconds{0.1f};
  if (reasonPoliceCaught) {
    ride = false;
    skateBoard = false;
    enableVehicle(false);
    enablePlayer(true);
    enableSkateBoard(false);
    BikaAndPlayerAtPS();
  }
  rbSkateboard->SetVelocity(Vector3::zero);
  skateBoardTranfrom->SetPosition(initPositionSkateBoard);
  skateBoardTranfrom->SetLocalRotation(initRotationSkateBoard);
  auto* control = bike->GetComponent<BikeControl>();
  // After a catch the bike settles under physics at its new place until the fade ends.
  if (reasonPoliceCaught) control->SetEnabled(true);
  co_await WaitSeconds{0.5f};
  for (float t = 1.0f; t >= 0; t -= Time::deltaTime()) {
    fadeImage->SetColor(Black(t));
    co_await NextFrame{};
  }
  resetFadeIsNotRuning = true;
  if (reasonPoliceCaught) control->SetEnabled(false);
}

void ComponentsController::OnTrafficCounterIncremented(Object*, const EventArgs&) {
  StopSound("bgMusic");
  static constexpr float kChaseVolume[] = {0.5f, 0.7f, 1.0f};
  const int counter = IllegalRideDetection::trafficCounter;
  if (counter >= 1 && counter <= 3) {
    starIconList[counter - 1]->SetEnabled(true);
    PlaySound("chaseSound", kChaseVolume[counter - 1]);
  }
  StartRoutine(TraficCounterStatusPrint(counter));
}

void ComponentsController::ResetStar() {
  StopSound("chaseSound");
  for (const Ref<Image>& star : starIconList) star->SetEnabled(false);
}

Routine ComponentsController::StatusPrint(std::string str) {
  missionStatus->SetText(str);
  co_await WaitSeconds{2.f};
  missionStatus->SetText("");
}

Routine ComponentsController::TraficCounterStatusPrint(int) {
  isRoutineStatusPrintNotRuning = false;
  gameStatus->SetText(kTrafficRuleMessage);
  co_await WaitSeconds{4.f};
  gameStatus->SetText("");
  isRoutineStatusPrintNotRuning = true;
}

Routine ComponentsController::PlayBGSound() {
  co_await WaitSeconds{5.f};
  PlaySound("bgMusic", 0.5f);
}

// ---- Crashes ----

Routine ComponentsController::Crash() {
  co_await WaitSeconds{3.1f};
  ride = false;
  activatePlayer(true);
  enableVehicle(false);
  iscrash = true;
  OnPlayerCrashedEvent.Raise();
  co_await WaitSeconds{1.5f};
  iscrash = false;
  rbBike->SetIsKinematic(true);
  rbBike->SetVelocity(Vector3::zero);
  rbBike->SetIsKinematic(false);
  auto* control = bike->GetComponent<BikeControl>();
  control->SetEnabled(true);
  control->SetEnabled(false);
  BikeControl::iscrash = false;
  crashStarted = false;
}

void ComponentsController::PlaySound(const std::string& name) { aManager->PlaySound(name); }

void ComponentsController::PlaySound(const std::string& name, float volume) { aManager->PlaySound(name, volume); }

void ComponentsController::StopSound(const std::string& name) { aManager->StopSound(name); }

void ComponentsController::Describe(TypeBuilder<ComponentsController>& b) {
  using C = ComponentsController;
  b.EventField("OnNitroValueChanged", OnNitroValueChanged);
  b.EventField("OnResetEvent", OnResetEvent);
  b.EventField("OnMissionFailedOrSuccessEvent", OnMissionFailedOrSuccessEvent);
  b.EventField("OnPlayerCrashedEvent", OnPlayerCrashedEvent);
  b.EventField("OnMissionFailedEvent", OnMissionFailedEvent);
  b.EventField("OnShowAdEvent", OnShowAdEvent);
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
  b.Field("isRoutineStatusPrintNotRuning", &C::isRoutineStatusPrintNotRuning);
  b.Field("fadeIsNotRuning", &C::fadeIsNotRuning);
  b.Field("resetFadeIsNotRuning", &C::resetFadeIsNotRuning);
  b.Field("iscrash", &C::iscrash);
  b.Field("crashStarted", &C::crashStarted);
  b.Field("isPlayerControlOn", &C::isPlayerControlOn);
  b.Field("isBikeControlOn", &C::isBikeControlOn);
  b.Op("Play", &C::Play);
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

}  // namespace game
