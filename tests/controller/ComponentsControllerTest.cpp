/*
 * Runs the game controller inside a loaded scene and checks what a player would see and hear after
 * menu, ride, mission, police and crash steps. A test loads the scene, usually starts the game
 * with cc->Play(), then presses a button, sets a flag or raises a static event, lets time pass
 * with the fixture's Play(seconds), and reads panels, sounds and transforms. Stored preferences
 * and static flags carry state between those steps. Setting the isFirstTime key to 1 before the
 * game starts keeps the tutorial from opening and stopping the game time. Event raise counts are
 * compared with a baseline taken inside the test.
 */
#include "controller/ComponentsController.h"

#include <gtest/gtest.h>

#include "base/Constants.h"
#include "law/PlayerHidingScript.h"
#include "missions/MissionStatusController.h"
#include "missions/TimeController.h"
#include "shops/BikeShopManager.h"
#include "tests/controller/SpineScene.h"

namespace hs::game::test {
namespace {

using ControllerTest = SpineScene;

// There is no cc->Play() here, so these checks describe what loading and starting the scene leave
// behind.
TEST_F(ControllerTest, StartLaysOutTheMenuWithThePlayerOnFoot) {
  Load();
  // Walks over pointers to the controller's own references, so a failure can print the name of the
  // object that is in the wrong state.
  for (const Ref<GameObject>* hidden :
       {&cc->settingsButton, &cc->mobileSingleStickControl, &cc->miniMapPanel, &cc->subMenuPanel, &cc->scorePanel,
        &cc->reStartPanel, &cc->deafultInfoPanel, &cc->leftNitro, &cc->rightNitro, &cc->nitroBar, &cc->rideButton,
        &cc->bikeCamera, &cc->bikeController, &cc->bikeUI, &cc->tpsRider, &cc->bikeIcon, &cc->tPanelParent})
    EXPECT_FALSE(Active(*hidden)) << (*hidden)->name();
  for (const Ref<GameObject>* shown : {&cc->tpsPlayer, &cc->playerCamera, &cc->playerController, &cc->playerIcon,
                                       &cc->bikeLocationIcon, &cc->menuPanel})
    EXPECT_TRUE(Active(*shown)) << (*shown)->name();
  EXPECT_FALSE(cc->fadeImage->isEnabled());
  EXPECT_FALSE(cc->missionPauseImage->isEnabled());
  for (const Ref<Image>& star : cc->starIconList) EXPECT_FALSE(star->isEnabled());
  EXPECT_TRUE(Playing("menuBackgroundSound"));
  EXPECT_FALSE(Playing("bgMusic"));
  EXPECT_FALSE(ComponentsController::isGameRunning);
  // Police and minimap must hold the very same transform the player moves by; get() compares
  // identity, so an equal position on another object would not pass.
  EXPECT_EQ(PoliceCarController::playerTrans.get(), cc->playerTranfrom.get());
  EXPECT_EQ(minimapCamera->targetPlayer.get(), cc->playerTranfrom.get());
  EXPECT_EQ(cc->minMap->transform()->parent(), cc->minMapForPlayer->transform());
  ExpectNear(cc->playerTranfrom->position(), cc->ridePosition->transform()->position());
  EXPECT_EQ(cc->missionButton->name(), "StartMission");
}

TEST_F(ControllerTest, VehiclesGetARideOnZoneAndPlacementsAreRecorded) {
  Load();
  // An assertion rather than an expectation, because the next check indexes element 0 and must not
  // run on an empty list.
  ASSERT_EQ(cc->vehicles.size(), 1u);
  EXPECT_EQ(cc->vehicles[0].get(), cc->bike.get());
  EXPECT_NE(cc->bike->GetComponent<FadeInAnimatinoScript>(), nullptr);
  auto* zone = cc->bike->GetComponent<BoxCollider>();
  ASSERT_NE(zone, nullptr);
  EXPECT_TRUE(zone->isTrigger());
  // With its centre at -0.5 and a width of 1, the trigger spans x from -1 to 0 in the bike's own
  // space, so the ride-on zone lies on one side of the bike only.
  EXPECT_EQ(zone->center(), Vector3(-0.5f, 0, 0));
  EXPECT_EQ(zone->size(), Vector3(1, 1, 1));
  // These recorded placements are what a police catch later puts the player, bike and skateboard
  // back to.
  ExpectNear(cc->psPositionBike, Vector3(10, 0.08540384f, 20));
  ExpectNear(cc->psPositionPlayer, Vector3(-4, 0.5f, 7));
  ExpectNear(cc->initPositionSkateBoard, Vector3(3, 0, 4));
}

TEST_F(ControllerTest, FirstPlayShowsTheTutorialWithTheGameTimeStoppedOnce) {
  Load();
  cc->Play();
  EXPECT_TRUE(ComponentsController::isGameRunning);
  EXPECT_FALSE(Active(cc->menuPanel));
  EXPECT_FALSE(Active(cc->menuCamera));
  EXPECT_TRUE(Active(cc->settingsButton));
  EXPECT_TRUE(Active(cc->mobileSingleStickControl));
  EXPECT_TRUE(Active(cc->miniMapPanel));
  EXPECT_TRUE(Active(cc->deafultInfoPanel));
  EXPECT_TRUE(Playing("bgMusic"));
  EXPECT_FALSE(Playing("menuBackgroundSound"));
  EXPECT_TRUE(Active(cc->tPanelParent));
  EXPECT_EQ(Time::timeScale(), 0);
  // The first start writes the key itself. The tutorial is therefore used up as soon as it is
  // shown, not when it is closed.
  EXPECT_EQ(Prefs::GetInt(Constants::isFirstTime), 1);

  tutorial->CloseTutorial();
  // Preferences outlive the scene change while the panels are built anew, so a hidden tutorial
  // after this point can only come from the stored key.
  SceneManager::LoadScene("SpineCity");
  Frames(1);
  cc->Play();
  EXPECT_FALSE(Active(cc->tPanelParent));
  EXPECT_EQ(Time::timeScale(), 1);
}

// Both conditions that would otherwise act are set up on purpose: a ride-on zone is flagged and
// left-handed layout is stored. Neither has an effect, since the game has not been started; the
// horn alone answers.
TEST_F(ControllerTest, BeforePlayRideDoesNothingButTheHornSounds) {
  Prefs::SetInt("isLeftHandeEnable", 1);
  Load();
  FadeInAnimatinoScript::fadeFlag = true;
  Press("Ride");
  Play(2);
  EXPECT_FALSE(cc->ride);
  EXPECT_TRUE(cc->fadeIsNotRuning);
  EXPECT_TRUE(Active(cc->rightControl));
  EXPECT_TRUE(Active(cc->leftControl));
  Press("Horn");
  EXPECT_TRUE(Playing("bikeHorn"));
}

TEST_F(ControllerTest, ControlLayoutFollowsTheStoredHandedness) {
  struct Case {
    const char* name;
    int stored;  // -1: no key
    bool right, left;
  };
  for (const Case& c : {Case{"no key keeps the editor state", -1, true, true}, Case{"left-handed", 1, false, true},
                        Case{"right-handed", 0, true, false}}) {
    // Clears the handedness left by the preceding case. This also wipes the first-time key, which
    // has to be written again before the game starts.
    Prefs::DeleteAll();
    Prefs::SetInt(Constants::isFirstTime, 1);
    Load();
    cc->Play();
    // The sound manager writes a default at its start; the first case takes it away again.
    if (c.stored < 0) Prefs::DeleteKey("isLeftHandeEnable");
    // Written after the game has started, so the single frame that follows shows that the layout
    // is picked up while running. A stored 1 hides the right control and leaves the left one.
    if (c.stored >= 0) Prefs::SetInt("isLeftHandeEnable", c.stored);
    Frames(1);
    EXPECT_EQ(Active(cc->rightControl), c.right) << c.name;
    EXPECT_EQ(Active(cc->leftControl), c.left) << c.name;
  }
}

TEST_F(ControllerTest, NitroDisplayFollowsTheStoredCountFromEverySource) {
  Load();
  struct Case {
    const char* source;
    int stored;
    std::function<void()> refresh;
  };
  // The cases run in order on one scene: counts 0, 3, 1, 0 turn the display off, on, on and off
  // again. The last step shows that using up the final nitro hides what the shop had shown.
  const Case cases[] = {
      {"play", 0, [&] { cc->Play(); }},
      {"play", 3, [&] { cc->Play(); }},
      {"bike shop", 1, [] { BikeShopManager::OnBikeShopDataUpdate.Raise(); }},
      {"nitro used", 0, [] { BikeControl::OnNitroUse.Raise(nullptr, EventArgs::Empty); }},
  };
  int changes = 0;
  // Subscribed once, ahead of the loop, so every refresh must add exactly one to the counter; a
  // refresh that notified twice would fail the last check of its case.
  ComponentsController::AddOnNitroValueChanged(cc, [&] { ++changes; });
  for (const Case& c : cases) {
    Prefs::SetInt(Constants::nitroKey, c.stored);
    const int before = changes;
    c.refresh();
    const bool shown = c.stored >= 1;
    EXPECT_EQ(Active(cc->leftNitro), shown) << c.source << " " << c.stored;
    EXPECT_EQ(Active(cc->rightNitro), shown) << c.source << " " << c.stored;
    EXPECT_EQ(Active(cc->nitroBar), shown) << c.source << " " << c.stored;
    EXPECT_EQ(cc->nitroValue->text(), std::to_string(c.stored)) << c.source;
    EXPECT_EQ(CloudVariables::NitroValue, std::to_string(c.stored)) << c.source;
    EXPECT_EQ(changes, before + 1) << c.source;
  }
}

TEST_F(ControllerTest, PanelHandlerShowsTheOutcomePanelAndRemembersTheControls) {
  struct Case {
    bool failed, completed, onBike;
    bool restart, score;
  };
  // The third case sets both outcomes at once: failure wins, and the score panel stays closed.
  for (const Case& c : {Case{true, false, false, true, false}, Case{false, true, true, false, true},
                        Case{true, true, false, true, false}}) {
    Load();
    cc->Play();
    cc->bikeController->SetActive(c.onBike);
    cc->playerController->SetActive(!c.onBike);
    ComponentsController::vehicle = c.onBike ? cc->bike : Ref<GameObject>();
    cc->missionFailed = c.failed;
    cc->missionCompleted = c.completed;
    cc->PanelHandler();
    EXPECT_EQ(Active(cc->reStartPanel), c.restart);
    EXPECT_EQ(Active(cc->scorePanel), c.score);
    // The handler consumes both outcome flags and notes which controls were on before hiding them.
    // EnableControllerPanels relies on that note to bring back the right set, then clears it.
    EXPECT_FALSE(cc->missionFailed || cc->missionCompleted);
    EXPECT_EQ(cc->isBikeControlOn, c.onBike);
    EXPECT_EQ(cc->isPlayerControlOn, !c.onBike);
    EXPECT_FALSE(Active(cc->bikeController) || Active(cc->playerController) || Active(cc->miniMapPanel));

    cc->EnableControllerPanels();
    EXPECT_EQ(Active(cc->bikeController), c.onBike);
    EXPECT_EQ(Active(cc->playerController), !c.onBike);
    EXPECT_TRUE(Active(cc->miniMapPanel) && Active(cc->settingsButton));
    EXPECT_FALSE(cc->isBikeControlOn || cc->isPlayerControlOn);
  }
}

// The zone flag stays true throughout, so the button's changes come from the police reason alone.
// Closing the restart panel clears that reason, and the button is back a frame later.
TEST_F(ControllerTest, RideButtonStaysHiddenInARideOnZoneWhileAReasonIsSet) {
  Prefs::SetInt(Constants::isFirstTime, 1);
  Load();
  cc->Play();
  FadeInAnimatinoScript::fadeFlag = true;
  Frames(1);
  EXPECT_TRUE(Active(cc->rideButton));
  cc->reasonPoliceCaught = true;
  Frames(1);
  EXPECT_FALSE(Active(cc->rideButton));
  cc->CloseReStartPannel();
  Frames(1);
  EXPECT_TRUE(Active(cc->rideButton));
}

// Counted from the accepted press: the bike is frozen at once, a second press at 0.5 s is ignored,
// camera and controls have changed over by 1.2 s, and by 1.8 s the switch has ended and the bike
// can move. The vehicle reference is set before the switch ends, so a set vehicle does not mean
// the bike is ready to ride.
TEST_F(ControllerTest, RidePressMountsAfterTheFadeAndGetsOffAgain) {
  Prefs::SetInt(Constants::isFirstTime, 1);
  Load();
  cc->Play();
  // The start's own switch to foot settles the riderless bike for its first 1.5 s.
  Play(2);
  auto* control = cc->bike->GetComponent<BikeControl>();
  Press("Ride");
  EXPECT_FALSE(cc->ride) << "outside every ride-on zone";

  FadeInAnimatinoScript::fadeFlag = true;
  Press("Ride");
  EXPECT_TRUE(cc->ride);
  EXPECT_FALSE(cc->fadeIsNotRuning);
  EXPECT_TRUE(cc->rbBike->isKinematic());
  Play(0.5f);
  Press("Ride");
  EXPECT_TRUE(cc->ride) << "a press during the switch is ignored";
  EXPECT_FALSE(Active(cc->bikeCamera));
  Play(0.7f);
  EXPECT_TRUE(Active(cc->bikeCamera));
  EXPECT_TRUE(Active(cc->bikeController));
  EXPECT_EQ(ComponentsController::vehicle.get(), cc->bike.get());
  EXPECT_EQ(PoliceCarController::playerTrans.get(), cc->bike->transform());
  EXPECT_EQ(cc->minMap->transform()->parent(), cc->minMapForVehicle->transform());
  EXPECT_TRUE(ComponentsController::isWaterRefreshed);
  EXPECT_FALSE(cc->fadeIsNotRuning);
  Play(0.6f);
  EXPECT_TRUE(cc->fadeIsNotRuning);
  EXPECT_TRUE(control->isEnabled());
  EXPECT_TRUE(control->activeControl);
  EXPECT_TRUE(Active(cc->bikePlayer));
  EXPECT_FALSE(cc->rbBike->isKinematic());

  // Cleared by hand to show that the controller raises it again while riding; without that, a
  // rider away from the zone could not get off.
  FadeInAnimatinoScript::fadeFlag = false;
  Frames(1);
  EXPECT_TRUE(FadeInAnimatinoScript::fadeFlag) << "riding keeps the button usable";
  Press("Ride");
  EXPECT_FALSE(cc->ride);
  EXPECT_FALSE(Active(cc->bikeController));
  Play(1.2f);
  EXPECT_EQ(ComponentsController::vehicle.get(), nullptr);
  EXPECT_EQ(PoliceCarController::playerTrans.get(), cc->playerTranfrom.get());
  Play(2);
  EXPECT_TRUE(Active(cc->tpsPlayer));
  EXPECT_TRUE(Active(cc->playerTranfrom->gameObject()));
  ExpectNear(cc->playerTranfrom->position(), cc->ridePosition->transform()->position());
  EXPECT_FALSE(control->isEnabled());
  EXPECT_TRUE(cc->fadeIsNotRuning);
}

TEST_F(ControllerTest, SettingsPanelStopsTheGameAndItsCloseResumesPlayMusic) {
  Prefs::SetInt(Constants::isFirstTime, 1);
  Load();
  cc->Play();
  cc->EnableSettingsPanel();
  EXPECT_TRUE(Active(cc->audioPanel));
  EXPECT_FALSE(Active(cc->settingsButton) || Active(cc->bikeShopOpenButton) || Active(cc->paintShopOpenButton));
  EXPECT_TRUE(Playing("menuBackgroundSound"));
  EXPECT_EQ(Time::timeScale(), 0);

  // The tutorial is opened on top of the settings panel. Closing the upper panel must not restart
  // the time, which happens only when the settings panel closes too.
  cc->EnableTutorial();
  EXPECT_TRUE(Active(cc->tPanelParent));
  tutorial->CloseTutorial();
  EXPECT_EQ(Time::timeScale(), 0) << "the settings panel beneath keeps the game stopped";

  audio->CloseAudioPanel();
  EXPECT_FALSE(Active(cc->audioPanel));
  EXPECT_TRUE(Active(cc->settingsButton));
  EXPECT_TRUE(Playing("bgMusic"));
  EXPECT_FALSE(Playing("menuBackgroundSound"));
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(ControllerTest, PoliceCatchEndsOnFootAtTheFixedPlacesWithTheRestartPanel) {
  Prefs::SetInt(Constants::isFirstTime, 1);
  Load();
  cc->Play();
  // Moves the board far from its recorded place, so finding it there afterwards proves that the
  // reset moved it.
  cc->skateBoardTranfrom->SetPosition(Vector3(50, 0, 50));
  const uint64_t resets = ComponentsController::OnResetEvent.raiseCount();
  const uint64_t ads = ComponentsController::OnShowAdEvent.raiseCount();
  // The three flags tell the kinds of failure apart: the first is set for off-road, the second for
  // a police catch and the third for a time-out.
  PoliceCarController::OnPoliceCaught.Raise(Constants::policeCaughtFailingReason, false, true, false);
  EXPECT_EQ(cc->failResaon->text(), Constants::policeCaughtFailingReason);
  EXPECT_TRUE(Playing("loseSound"));
  EXPECT_FALSE(Playing("bgMusic"));
  EXPECT_TRUE(cc->rbBike->isKinematic());
  // The fade-in takes 1.5 s; the reset routine places everything 0.1 s later.
  Play(1.75f);
  EXPECT_EQ(ComponentsController::OnResetEvent.raiseCount(), resets + 1);
  ExpectNear(cc->player->transform()->position(), cc->psPositionPlayer);
  ExpectNear(cc->bike->transform()->position(), cc->psPositionBike);
  const Vector3 turned = cc->bike->transform()->localEulerAngles();
  EXPECT_NEAR(turned.x, 0, 1e-3);
  // A quarter turn to the left, -90 degrees, reads back as 270.
  EXPECT_NEAR(turned.y, 270, 1e-3);
  EXPECT_NEAR(turned.z, 0, 1e-3);
  ExpectNear(cc->skateBoardTranfrom->position(), cc->initPositionSkateBoard);
  EXPECT_FALSE(cc->ride);
  Play(1.5f);
  // The ad waits for the restart panel, so the reason is read first.
  EXPECT_EQ(ComponentsController::OnShowAdEvent.raiseCount(), ads);
  EXPECT_TRUE(Active(cc->reStartPanel));
  EXPECT_FALSE(Active(cc->rideButton));
  EXPECT_FALSE(cc->missionPauseImage->isEnabled());

  cc->CloseReStartPannel();
  EXPECT_EQ(ComponentsController::OnShowAdEvent.raiseCount(), ads + 1);
  EXPECT_TRUE(Active(cc->playerController));
  EXPECT_FALSE(cc->reasonPoliceCaught);
  Play(5);
  EXPECT_TRUE(Playing("bgMusic"));
  EXPECT_FLOAT_EQ(Source("bgMusic")->volume(), 0.5f);
}

TEST_F(ControllerTest, FailureDuringAFadeInStartsNoSecondPause) {
  Prefs::SetInt(Constants::isFirstTime, 1);
  Load();
  cc->Play();
  const uint64_t resets = ComponentsController::OnResetEvent.raiseCount();
  const uint64_t failed = ComponentsController::OnMissionFailedEvent.raiseCount();
  IllegalRideDetection::OnOffRoadMissionFailed.Raise(Constants::offRoadFailReason, true, false, false);
  Play(0.5f);
  // Arrives 0.5 s into the 1.5 s fade-in of the off-road failure. Both failures are counted and
  // the later reason replaces the text, but the one running pause leads to a single reset.
  TimeController::OnTimeLimitExceed.Raise("Time limit exceeded", false, false, true);
  EXPECT_EQ(cc->failResaon->text(), "Time limit exceeded");
  Play(4);
  EXPECT_EQ(ComponentsController::OnMissionFailedEvent.raiseCount(), failed + 2);
  EXPECT_EQ(ComponentsController::OnResetEvent.raiseCount(), resets + 1);
  cc->CloseReStartPannel();
  EXPECT_FALSE(cc->rbBike->isKinematic()) << "the bike may move again after a time-out";
}

TEST_F(ControllerTest, SuccessfulHideIsACoolDownWithoutPanelOrAd) {
  Prefs::SetInt(Constants::isFirstTime, 1);
  Load();
  cc->Play();
  for (int counter = 1; counter <= 4; ++counter) {
    // The event carries no count, so the static counter has to be set before it is raised. By the
    // fourth violation the whole row of stars is lit.
    IllegalRideDetection::trafficCounter = counter;
    IllegalRideDetection::OnTrafficCounterIncrement.Raise(nullptr, EventArgs::Empty);
  }
  for (const Ref<Image>& star : cc->starIconList) EXPECT_TRUE(star->isEnabled());
  EXPECT_TRUE(Playing("chaseSound"));
  EXPECT_FLOAT_EQ(Source("chaseSound")->volume(), 0.5f) << "a playing sound keeps its volume";
  EXPECT_EQ(cc->gameStatus->text(), "You've broken a traffic rule!");

  // Baselines for the events an ordinary ending would raise; a successful hide must leave both
  // unchanged while still clearing the stars and the chase sound.
  const uint64_t ads = ComponentsController::OnShowAdEvent.raiseCount();
  const uint64_t outcomes = ComponentsController::OnMissionFailedOrSuccessEvent.raiseCount();
  PlayerHidingScript::OnHideSuccessEvent.Raise();
  Play(3);
  EXPECT_EQ(ComponentsController::OnShowAdEvent.raiseCount(), ads);
  EXPECT_EQ(ComponentsController::OnMissionFailedOrSuccessEvent.raiseCount(), outcomes);
  EXPECT_FALSE(Active(cc->reStartPanel) || Active(cc->scorePanel));
  for (const Ref<Image>& star : cc->starIconList) EXPECT_FALSE(star->isEnabled());
  EXPECT_FALSE(Playing("chaseSound"));
  EXPECT_FALSE(cc->rbBike->isKinematic());
  EXPECT_TRUE(Active(cc->settingsButton));
  Play(2);
  EXPECT_EQ(cc->gameStatus->text(), "");
}

TEST_F(ControllerTest, MissionStartClosesTheShopsAndCompletionShowsTheScorePanel) {
  Prefs::SetInt(Constants::isFirstTime, 1);
  Load();
  cc->Play();
  MissionStatusController::OnMissionStartEvent.Raise(nullptr, EventArgs::Empty);
  EXPECT_EQ(cc->missionStatus->text(), Constants::missionStartStatus);
  EXPECT_FALSE(Active(cc->paintShopZone) || Active(cc->bikeShopZone));
  // The zone's collider is looked up through its parents and must be off as well, so that driving
  // up to a closed shop triggers nothing.
  EXPECT_FALSE(cc->bikeShopZone->GetComponentInParent<BoxCollider>()->isEnabled());
  Play(2.1f);
  EXPECT_EQ(cc->missionStatus->text(), "");

  MissionStatusController::OnMissionCompleteEvent.Raise(nullptr, EventArgs::Empty);
  EXPECT_EQ(cc->missionStatus->text(), Constants::missionEndStatus);
  EXPECT_TRUE(Playing("victorySound"));
  // Completion brings the shops back together with the score panel; the bike and skateboard are
  // checked for free movement after that panel is closed.
  Play(3);
  EXPECT_TRUE(Active(cc->scorePanel));
  EXPECT_FALSE(Active(cc->reStartPanel));
  EXPECT_TRUE(Active(cc->paintShopZone) && Active(cc->bikeShopZone));
  EXPECT_TRUE(cc->paintShopZone->GetComponent<BoxCollider>()->isEnabled());
  cc->CloseScorePanel();
  EXPECT_FALSE(Active(cc->scorePanel));
  EXPECT_FALSE(cc->rbBike->isKinematic() || cc->rbSkateboard->isKinematic());
}

TEST_F(ControllerTest, CrashThrowsTheRiderOffAndRestoresTheBike) {
  Prefs::SetInt(Constants::isFirstTime, 1);
  Load();
  cc->Play();
  const uint64_t crashes = ComponentsController::OnPlayerCrashedEvent.raiseCount();
  // Riding and crashing are set directly, without a mount or a collision; one frame is enough for
  // the controller to notice the static flag and begin the crash sequence.
  cc->ride = true;
  BikeControl::iscrash = true;
  Frames(1);
  EXPECT_TRUE(cc->crashStarted);
  Play(3.2f);
  EXPECT_FALSE(cc->ride);
  EXPECT_TRUE(cc->iscrash);
  EXPECT_EQ(ComponentsController::OnPlayerCrashedEvent.raiseCount(), crashes + 1);
  EXPECT_TRUE(Active(cc->tpsPlayer));
  // While the crash lasts, the police follow the bike's rider object rather than the on-foot
  // player's transform.
  EXPECT_EQ(PoliceCarController::playerTrans.get(), cc->bikePlayer->transform());
  Play(1.6f);
  // About 4.8 s after the start the controller's two flags and the static one are down. The static
  // flag matters most, as it is what set the sequence going.
  EXPECT_FALSE(cc->iscrash || cc->crashStarted || BikeControl::iscrash);
}

}  // namespace
}  // namespace hs::game::test
