/*
 * Tests the bike's nitro while riding, and the stored count of charges by itself. The riding tests
 * store a count, load the scene and drag the bike at a set velocity with the button held, then
 * read the meter, the torque and the recorded uses. The last two tests need no scene and call
 * NitroCharges directly. Both groups work on the same Prefs key.
 */
#include <climits>
#include <utility>
#include <vector>

#include "base/Constants.h"
#include "base/NitroCharges.h"
#include "tests/bike/BikeScene.h"

namespace hs::game::test {
namespace {

// The rider holds the nitro button in third gear (manual, so the gear stays) while the bike is
// dragged along; every use of a stored charge is recorded with the count stored at that moment.
class BikeNitroTest : public BikeScene {
 protected:
  std::vector<int> storedAtUse;
  int refills = 0;

  void Prepare(int stored, bool panelShown) {
    // The count has to be stored before the load, because the meter's starting level depends on
    // it: 0 with nothing stored, 100 with a charge.
    Prefs::SetInt(Constants::nitroKey, stored);
    Load();
    bikePanel->SetActive(panelShown);
    BikeControl::OnNitroUse.Subscribe(bike, [this](Object* sender, const EventArgs&) {
      EXPECT_EQ(sender, bike);
      storedAtUse.push_back(Prefs::GetInt(Constants::nitroKey));
    });
    bike->bikeSetting.automaticGear = false;
    bike->NeutralGear = false;
    bike->currentGear = 3;
    bike->controlMode = ControlMode::touch;
    bike->activeControl = true;
    bike->shift = true;
  }
  // Drags the bike for `seconds`, counting the meter's refills.
  void Hold(float velocity, float seconds) {
    float last = bike->powerShift;
    Drag(velocity, seconds, [&] {
      // Firing drains the meter gradually, so a rise of more than 50 between two checks can only
      // be a refill, such as from 0 to 100.
      if (bike->powerShift > last + 50) ++refills;
      last = bike->powerShift;
      return false;
    });
  }
};

TEST_F(BikeNitroTest, EachStoredChargeGivesOneFullMeter) {
  struct Case {
    int stored;
    float startMeter;
    std::vector<int> storedAtUse;
  };
  for (const Case& c : {Case{0, 0, {}}, Case{1, 100, {0}}, Case{3, 100, {2, 1, 0}}}) {
    SCOPED_TRACE(c.stored);
    Prepare(c.stored, false);
    EXPECT_EQ(bike->powerShift, c.startMeter);
    // A full meter of 100 drains at 20 per second and lasts 5 seconds. Each charge gets 5.5, with
    // 2 more at the end to show that nothing refills: three charges take 18.5 seconds.
    Hold(20, 5.5f * static_cast<float>(c.stored) + 2);
    EXPECT_EQ(storedAtUse, c.storedAtUse) << "each charge is off the store before the event";
    EXPECT_EQ(Prefs::GetInt(Constants::nitroKey), 0);
    EXPECT_EQ(bike->powerShift, 0) << "the last meter stays empty";
    EXPECT_FALSE(bike->shifting);
    // The first meter is already full after the load, so three charges show as only two refills.
    EXPECT_EQ(refills, c.stored > 0 ? c.stored - 1 : 0);
    // Gives the next row a fresh scene within the same test. The two recording fields belong to
    // this class and are not reset by that, so they are cleared by hand.
    TearDown();
    SetUp();
    storedAtUse.clear();
    refills = 0;
  }
}

TEST_F(BikeNitroTest, FiringNeedsSpeedAboveFiftyAndBoostsTheEngine) {
  Prepare(1, false);
  Hold(18, 1);  // speed 48.6
  EXPECT_FALSE(bike->shifting);
  EXPECT_EQ(bike->powerShift, 100);
  Hold(20, 1);  // speed 54
  EXPECT_TRUE(bike->shifting);
  EXPECT_EQ(bike->curTorque, bike->bikeSetting.shiftPower);
  EXPECT_NEAR(bike->powerShift, 80, 3) << "20 per second";
  EXPECT_GT(bike->Wheelie, 0) << "the front lifts while the nitro fires";
  EXPECT_TRUE(bike->bikeSounds.nitro->isPlaying());
  EXPECT_GT(bike->bikeParticles.shiftParticle1->emissionRate(), 10);
  // The velocity stays at 20, so only letting go of the button can end the boost.
  bike->shift = false;
  Hold(20, 1);
  EXPECT_FALSE(bike->shifting);
  EXPECT_EQ(bike->curTorque, bike->bikeSetting.bikePower);
  EXPECT_EQ(bike->Wheelie, 0);
}

TEST_F(BikeNitroTest, WhileTheBikePanelShowsAnEmptiedMeterRefillsWithoutTakingACharge) {
  Prepare(1, true);
  // Twelve seconds outlast two full meters, so at least one refill must fall within them.
  Hold(20, 12);
  EXPECT_TRUE(storedAtUse.empty());
  EXPECT_EQ(Prefs::GetInt(Constants::nitroKey), 1);
  EXPECT_GE(refills, 1);
}

TEST_F(BikeNitroTest, AMeterAtTwentyOrBelowCannotStartFiring) {
  Prepare(1, true);
  // Exactly on the limit, with the button held and the speed at 54, so the meter alone prevents
  // firing.
  bike->powerShift = 20;
  Hold(20, 0.2f);
  EXPECT_FALSE(bike->shifting);
  EXPECT_EQ(bike->powerShift, 20);
}

TEST(NitroChargesTest, EveryChangeIsStoredAndAnnouncedWithTheNewCount) {
  Prefs::DeleteAll();
  std::vector<int> announced;
  const SubscriptionId id =
      NitroCharges::OnNitroChargesChanged.Subscribe(nullptr, [&](int n) { announced.push_back(n); });
  EXPECT_FALSE(NitroCharges::IsStored());
  EXPECT_FALSE(NitroCharges::Spend()) << "nothing stored: nothing to take";
  NitroCharges::Set(2);
  EXPECT_TRUE(NitroCharges::Spend());
  EXPECT_EQ(NitroCharges::Text(), "1");
  EXPECT_EQ(Prefs::Store().FlushedInt(Constants::nitroKey, -1), 1) << "a used charge is saved at once";
  NitroCharges::Set(-3);
  EXPECT_FALSE(NitroCharges::Spend()) << "a negative count gives no charge";
  EXPECT_EQ(Prefs::GetInt(Constants::nitroKey), 0) << "stored within the shop's range";
  // Set(2), the successful Spend and Set(-3) announce 2, 1 and 0; the two refused spends announce
  // nothing.
  EXPECT_EQ(announced, (std::vector<int>{2, 1, 0}));
  // The handler refers to a local vector, so it must not stay subscribed after the test ends.
  NitroCharges::OnNitroChargesChanged.Unsubscribe(id);
}

// A count from a damaged or edited store (or cloud copy) shows within the shop's range.
TEST(NitroChargesTest, AStoredCountOutOfRangeShowsWithinIt) {
  const std::pair<int, const char*> cases[] = {{-1, "0"}, {0, "0"}, {3, "3"}, {5, "5"}, {9, "5"}, {INT_MAX, "5"}};
  for (const auto& [stored, shown] : cases) {
    SCOPED_TRACE(stored);
    // Written straight to Prefs, since NitroCharges::Set would bring the value into range before
    // Text could be tested on it.
    Prefs::SetInt(Constants::nitroKey, stored);
    EXPECT_EQ(NitroCharges::Text(), shown);
  }
  Prefs::DeleteAll();
}

}  // namespace
}  // namespace hs::game::test
