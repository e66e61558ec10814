/*
 * Drives the pause menu, the mode selection and the loading overlay through simulated key presses
 * and game frames, then checks object state, time scale, music and scene changes. The pause tests
 * reuse the city scene and wire a pause controller to the same panels and controls that the game
 * controller holds, so both act on the same objects. The selection and loading tests register
 * small scenes of their own. Scene builders store raw pointers in the fixture or the test, so a
 * pointer describes the scene built last and is replaced by a reload.
 */
#include <gtest/gtest.h>

#include "controller/GamePlayController.h"
#include "controller/LoadingController.h"
#include "controller/SceneController.h"
#include "platform/services/device/Device.h"
#include "tests/controller/SpineScene.h"

namespace hs::game::test {
namespace {

// The city of SpineScene with the pause menu's controller added.
class PauseTest : public SpineScene {
 protected:
  GamePlayController* pause = nullptr;

  void BuildExtras() override {
    // The pause controller gets its own object, but mostly borrows the city's panels and controls,
    // so what it switches off can be read through cc as well.
    pause = GameObject::Create("PauseController")->AddComponent<GamePlayController>();
    GameObject* play = GameObject::Create("PlayButton", cc->menuPanel->transform());
    play->AddComponent<Image>();
    pause->playButton = play->AddComponent<Button>();
    pause->subMenuPanel = cc->subMenuPanel;
    pause->menuPanel = cc->menuPanel;
    pause->dummyCamera = GameObject::Create("DummyCamera");
    pause->minimap = cc->miniMapPanel;
    pause->mobileSingleStickControl = cc->mobileSingleStickControl;
    pause->bikeController = cc->bikeController;
    pause->rideOnButton = GameObject::Find("RideOnButton");
    pause->settingButton = cc->settingsButton;
    pause->timerText = GameObject::Create("Timer");
    pause->defaulInfoPanel = cc->deafultInfoPanel;
    // Four distinct components make a lost or swapped one visible. Pausing is expected to replace
    // only the alpha, and resuming to bring 0.5 back.
    cc->menuPanel->GetComponent<Image>()->SetColor(Color(0.2f, 0.3f, 0.4f, 0.5f));
  }

  // Hides the base Load instead of overriding it, and leaves the game past its menu and running.
  // It must be called again after anything that needs a fresh scene, since cc and pause are then
  // rebuilt.
  void Load() {
    SpineScene::Load();
    Prefs::SetInt("isFirstTime", 1);
    cc->Play();
    Frames(1);
  }
  // One call takes two frames, down and up, so two calls in a row count as two separate presses.
  void BackPress() { TapKey(KeyCode::Escape); }
};

TEST_F(PauseTest, DoubleBackPressPausesAndResumeBringsBackTheControlsInUse) {
  for (bool onBike : {false, true}) {
    Load();
    // Exactly one set of controls is on before the pause, which gives the pause something to
    // remember: true in isMobileControllActive for the stick, false for the bike.
    cc->mobileSingleStickControl->SetActive(!onBike);
    cc->bikeController->SetActive(onBike);
    BackPress();
    EXPECT_FALSE(Active(pause->subMenuPanel)) << "a single press shows nothing";
    // Ten frames stay well inside the back window, so the next press counts as the second of a
    // pair.
    Frames(10);
    BackPress();
    EXPECT_TRUE(Active(pause->subMenuPanel));
    EXPECT_TRUE(Active(pause->menuPanel) && Active(pause->dummyCamera));
    EXPECT_FALSE(Active(cc->mobileSingleStickControl) || Active(cc->bikeController));
    EXPECT_FALSE(Active(pause->playButton->gameObject()) || Active(pause->timerText));
    EXPECT_EQ(pause->isMobileControllActive, !onBike);
    EXPECT_EQ(cc->menuPanel->GetComponent<Image>()->color(), Color(0.2f, 0.3f, 0.4f, 255.0f));
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(Playing("menuBackgroundSound"));
    EXPECT_FALSE(Playing("bgMusic"));

    pause->Resume();
    EXPECT_EQ(Active(cc->mobileSingleStickControl), !onBike);
    EXPECT_EQ(Active(cc->bikeController), onBike);
    EXPECT_FALSE(Active(pause->menuPanel) || Active(pause->subMenuPanel) || Active(pause->dummyCamera));
    EXPECT_EQ(cc->menuPanel->GetComponent<Image>()->color(), Color(0.2f, 0.3f, 0.4f, 0.5f));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(Playing("bgMusic"));
  }
}

TEST_F(PauseTest, TheBackWindowClosesAfterThreeSecondsOfRunningGameTime) {
  Load();
  BackPress();
  // Just past the three seconds, with the time scale at 1, so the window has to close by itself.
  Play(3.1f);
  EXPECT_FALSE(pause->clickedBefore);
  BackPress();
  EXPECT_TRUE(pause->clickedBefore) << "a press after the window opens a new one";
  // The stick was never switched off here, so both sets are on at the pause. The flag then comes
  // out false: active bike controls win over the stick.
  cc->bikeController->SetActive(true);
  Frames(5);
  BackPress();
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(pause->isMobileControllActive);
  Play(5);
  EXPECT_TRUE(pause->clickedBefore) << "the window stands still while the game is paused";
  // By now the first pause has switched both sets off, so this press finds no bike controls and
  // the flag turns from false to true.
  BackPress();
  EXPECT_TRUE(pause->isMobileControllActive) << "a further press marks the stick as the controls to restore";
  pause->Resume();
  EXPECT_TRUE(Active(cc->mobileSingleStickControl));
}

TEST_F(PauseTest, ReplayReloadsTheSceneWithTheGameTimeRunning) {
  Load();
  BackPress();
  BackPress();
  ASSERT_EQ(Time::timeScale(), 0);
  // Copied before the replay because the rebuild overwrites cc. An id is compared, not an address,
  // as a new object may reuse the old memory.
  const uint64_t before = cc->instanceId();
  pause->RePlay();
  Frames(2);
  EXPECT_NE(cc->instanceId(), before);
  EXPECT_TRUE(Active(cc->menuPanel));
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(FindObjectsOfType<AudioManager>(true).size(), 1u) << "one sound manager after the reload";
}

// The selection scene: two mode buttons and the back-press controller.
class SelectionTest : public hs::test::SceneFixture {
 protected:
  SceneController* controller = nullptr;
  std::vector<std::string> loaded;
  InputSystem input;

  void SetUp() override {
    SceneFixture::SetUp();
    AddSystem(&input);
    // All four names share one builder. Each lambda copies its own name into loaded, so the last
    // entry tells which scene was built last, and controller points to that scene's object.
    for (const char* name : {"SceneController", "Main_Scene", "Free_Ride_Scene", "Elsewhere"})
      Register(name, [this, name](Scene&) {
        loaded.push_back(name);
        controller = GameObject::Create("Modes")->AddComponent<SceneController>();
        controller->buttonMissionMode = GameObject::Create("Mission")->AddComponent<Button>();
        controller->buttonFreeRide = GameObject::Create("FreeRide")->AddComponent<Button>();
      });
  }
  // Key state and the quit request are static, so they would otherwise carry over into the next
  // test.
  void ResetOutside() override {
    Input::Reset();
    Device::Reset();
  }
  void BackPress() {
    Input::SetKey(KeyCode::Escape, true);
    Frames(1);
    Input::SetKey(KeyCode::Escape, false);
    Frames(1);
  }
};

TEST_F(SelectionTest, DoubleBackPressQuitsInTheSelectionSceneAndReturnsToItElsewhere) {
  SceneManager::LoadScene("SceneController");
  BackPress();
  // The check waits 200 frames so that a late quit caused by the lone press would show up too.
  Frames(200);
  EXPECT_FALSE(Device::QuitRequested()) << "a single press does nothing";
  EXPECT_NE(Log::Joined().find("within: '3' seconds"), std::string::npos);
  BackPress();
  Frames(10);
  BackPress();
  EXPECT_TRUE(Device::QuitRequested());

  // The quit request is only recorded, so the test can go on and try the same double press under
  // another scene name.
  SceneManager::LoadScene("Elsewhere");
  BackPress();
  BackPress();
  Frames(2);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "SceneController");
}

TEST_F(SelectionTest, AModeCanBeChosenOnlyOnce) {
  SceneManager::LoadScene("SceneController");
  controller->LoadScene(false);
  // Both buttons lock at once, before a frame has run, so a click during the pending load cannot
  // pick a second mode.
  EXPECT_FALSE(controller->buttonMissionMode->interactable() || controller->buttonFreeRide->interactable());
  EXPECT_FALSE(controller->buttonMissionMode->Click());
  Frames(2);
  EXPECT_EQ(loaded.back(), "Free_Ride_Scene");
}

// A loading overlay over its caption, played in frames of 0.05 s.
class LoadingTest : public hs::test::SceneFixture {
 protected:
  LoadingTest() : SceneFixture(0.05f) {}
  // The argument is a point on the game clock, not a duration: RunTo(4.6f) after RunTo(3.9f) plays
  // about 0.7 s, or 14 frames. The clock must be running, or the loop never ends.
  void RunTo(float seconds) const {
    while (Time::time() < seconds) Frames(1);
  }
};

TEST_F(LoadingTest, OverlayCoversForFourSecondsThenFadesAndSwitchesOff) {
  LoadingController* loading = nullptr;
  Register("Loading", [&](Scene&) {
    GameObject* overlay = GameObject::Create("Overlay");
    overlay->AddComponent<Image>();
    loading = overlay->AddComponent<LoadingController>();
    loading->caption = GameObject::Create("Caption", overlay->transform())->AddComponent<Text>();
  });
  SceneManager::LoadScene("Loading");
  RunTo(3.9f);
  EXPECT_TRUE(loading->caption->gameObject()->activeSelf());
  RunTo(4.6f);
  EXPECT_FALSE(loading->caption->gameObject()->activeSelf());
  // The fade is checked midway with a tolerance for frame steps. It is not clamped: by 5.4 s the
  // alpha is below zero while the object is still on.
  EXPECT_NEAR(loading->img->color().a, 0.5f, 0.11f);
  RunTo(5.4f);
  EXPECT_TRUE(loading->gameObject()->activeSelf()) << "transparent but still on";
  EXPECT_LT(loading->img->color().a, 0);
  RunTo(5.7f);
  EXPECT_FALSE(loading->gameObject()->activeSelf());
}

}  // namespace
}  // namespace hs::game::test
