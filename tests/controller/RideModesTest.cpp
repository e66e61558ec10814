#include <gtest/gtest.h>

#include "base/Constants.h"
#include "tests/controller/SpineScene.h"

namespace hs::game::test {
namespace {

// Counts how often its object is switched off and on.
class ToggleSpy : public Behaviour {
  HS_COMPONENT(ToggleSpy)

 public:
  int disables = 0;
  void OnDisable() override { ++disables; }
  static void Describe(TypeBuilder<ToggleSpy>&) {}
};
HS_REGISTER(ToggleSpy);

class WaterScene : public SpineScene {
 protected:
  ToggleSpy* water = nullptr;
  void BuildExtras() override { water = cc->water->AddComponent<ToggleSpy>(); }

  void MountAndGetOff() {
    FadeInAnimatinoScript::fadeFlag = true;
    Press("Ride");
    Play(2);
    ASSERT_TRUE(cc->ride);
    Press("Ride");
    Play(3);
    ASSERT_FALSE(cc->ride);
  }
};

TEST_F(WaterScene, WaterIsSwitchedOffAndOnAtTheFirstMountOnlyAcrossReloads) {
  Prefs::SetInt(Constants::isFirstTime, 1);
  Load();
  cc->Play();
  Play(2);
  MountAndGetOff();
  EXPECT_EQ(water->disables, 1);
  EXPECT_TRUE(Active(cc->water));
  MountAndGetOff();
  EXPECT_EQ(water->disables, 1);

  // A reload keeps the static flag: the new scene's water is left alone.
  Load();
  cc->Play();
  Play(2);
  MountAndGetOff();
  EXPECT_EQ(water->disables, 0);
  EXPECT_TRUE(ComponentsController::isWaterRefreshed);
}

// A scene that sets the skateboard flag starts on the board.
class SkateBoardScene : public SpineScene {
 protected:
  void BuildExtras() override { cc->skateBoard = true; }
};

TEST_F(SkateBoardScene, ASceneThatSetsTheFlagStartsOnTheSkateboard) {
  Load();
  EXPECT_TRUE(Active(cc->skateBoardTranfrom->gameObject()));
  EXPECT_FALSE(cc->rbSkateboard->isKinematic());
  EXPECT_EQ(cc->skateBoardTranfrom->parent(), cc->playerParent->transform());
  EXPECT_EQ(cc->player->transform()->parent(), cc->skateBoardTranfrom.get());
  EXPECT_FALSE(Active(cc->playerTranfrom->gameObject()));
  EXPECT_FALSE(Active(cc->playerCamera));
  EXPECT_FALSE(Active(cc->playerController));
  EXPECT_EQ(PoliceCarController::playerTrans.get(), cc->skateBoardTranfrom.get());
  EXPECT_EQ(minimapCamera->targetPlayer.get(), cc->skateBoardTranfrom.get());
  EXPECT_EQ(cc->minMap->transform()->parent(), cc->minMapForPlayer->transform());

  // A police catch clears the flag and puts the board back at its place, carried on foot.
  cc->skateBoardTranfrom->SetPosition(Vector3(50, 0, 50));
  cc->OnMissionReseted(Constants::policeCaughtFailingReason, false, true, false);
  Play(4);
  EXPECT_FALSE(cc->skateBoard);
  EXPECT_FALSE(Active(cc->skateBoardTranfrom->gameObject()));
  EXPECT_EQ(cc->skateBoardTranfrom->parent(), cc->playerTranfrom.get());
  EXPECT_TRUE(Active(cc->playerTranfrom->gameObject()));
  EXPECT_EQ(PoliceCarController::playerTrans.get(), cc->playerTranfrom.get());
}

}  // namespace
}  // namespace hs::game::test
