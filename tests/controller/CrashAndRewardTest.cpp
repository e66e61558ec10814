#include "controller/CrashAndReward.h"

#include <gtest/gtest.h>

#include "missions/SetPickupAndEndPoints.h"
#include "missions/TimeController.h"
#include "tests/controller/SpineScene.h"

namespace hs::game::test {
namespace {

// The game controller's scene with the crash counter and its panel beside the controller.
class CrashScene : public SpineScene {
 protected:
  CrashAndReward* crash = nullptr;

  void BuildExtras() override {
    crash = cc->gameObject()->AddComponent<CrashAndReward>();
    crash->crashedPanel = GameObject::Create("CrashedPanel");
    crash->minimap = cc->miniMapPanel;
    crash->settingbutton = cc->settingsButton;
  }
  void SetUp() override {
    SpineScene::SetUp();
    SetPickupAndEndPoints::missionStatus = 1;
    TimeController::timeLeft = 100;
    Prefs::SetInt("isFirstTime", 1);
    Load();
    cc->Play();
    Frames(1);
  }
  // The mission statics: their classes are not linked into this program, so the registry reset
  // does not reach them.
  void ResetOutside() override {
    SpineScene::ResetOutside();
    SetPickupAndEndPoints::missionStatus = 0;
    TimeController::timeLeft = 0;
  }
  void OpenPanel() {
    ComponentsController::OnPlayerCrashedEvent.Raise();
    ComponentsController::OnPlayerCrashedEvent.Raise();
    ASSERT_TRUE(Active(crash->crashedPanel));
  }
};

TEST_F(CrashScene, AReviveClosesTheCrashPanelThroughTheReset) {
  OpenPanel();
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_TRUE(Playing("menuBackgroundSound"));
  // The rewarded ad starts the game time again; the reset of the cool-down does the rest.
  Time::SetTimeScale(1);
  ComponentsController::OnResetEvent.Raise();
  EXPECT_FALSE(Active(crash->crashedPanel));
  EXPECT_EQ(crash->crashedCounter, 0);
  EXPECT_TRUE(Active(crash->minimap));
  Frames(1);
  EXPECT_TRUE(Playing("bgMusic"));
  EXPECT_FALSE(Playing("menuBackgroundSound"));
}

TEST_F(CrashScene, AResetWithoutTheCrashPanelLeavesTheMusicAlone) {
  ComponentsController::OnPlayerCrashedEvent.Raise();
  audio->StopSound("bgMusic");
  ComponentsController::OnResetEvent.Raise();
  Frames(1);
  EXPECT_EQ(crash->crashedCounter, 0);
  EXPECT_FALSE(Playing("bgMusic")) << "the play music comes back 5 s after an ending, not at its reset";
  EXPECT_FALSE(Playing("menuBackgroundSound"));
}

}  // namespace
}  // namespace hs::game::test
