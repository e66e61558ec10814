/*
 * Tests the gearbox in two layers. The static BikeGearbox functions are pure arithmetic and are
 * checked with tables: when to shift, how engine speed follows the wheel, and which efficiency
 * entry applies. The gear changes themselves run on a bare BikeControl without a scene, where
 * shiftDelay blocks a change until the previous one is over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bike/BikeControl.h"
#include "bike/BikeGearbox.h"
#include "platform/runtime/Time.h"

namespace hs::game::test {
namespace {

using Shift = BikeGearbox::Shift;

TEST(BikeGearboxTest, AutomaticShiftsByGearThrottleSpeedAndEngineSpeed) {
  struct Case {
    const char* name;
    int gear;
    float accel, speed, rpm;
    bool brake;
    Shift expected;
  };
  // Many rows sit on either side of a limit: 4.9 and 5 for leaving reverse, 0.5 and 1 for entering
  // it, 11 and 10 for moving fast enough, 4001 and 4000 for shifting up, 1499 and 1500 for
  // shifting down. A value exactly on a limit causes no shift.
  const Case cases[] = {
      {"throttle at a standstill leaves reverse", 0, 1, 0, 0, false, Shift::Up},
      {"throttle below 5 in reverse", 0, 0.5f, 4.9f, 0, false, Shift::Up},
      {"throttle at 5 in reverse keeps reverse", 0, 1, 5, 6000, false, Shift::None},
      {"no throttle in reverse", 0, 0, 0, 0, false, Shift::None},
      {"pulling back at a standstill in first", 1, -1, 0.5f, 0, false, Shift::Down},
      {"pulling back while rolling in first", 1, -1, 1, 0, false, Shift::None},
      {"high revs, throttle, moving", 2, 1, 11, 4001, false, Shift::Up},
      {"high revs at 10 or below", 2, 1, 10, 4500, false, Shift::None},
      {"high revs while braking", 2, 1, 40, 4500, true, Shift::None},
      {"high revs without throttle", 3, 0, 40, 4500, false, Shift::None},
      {"revs at the up-shift point exactly", 3, 1, 40, 4000, false, Shift::None},
      {"low revs in third", 3, 0, 20, 1499, false, Shift::Down},
      {"low revs in first stay in first", 1, 0, 20, 100, false, Shift::None},
      {"revs at the down-shift point exactly", 3, 0, 20, 1500, false, Shift::None},
      {"mid revs", 4, 1, 60, 2500, false, Shift::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BikeGearbox::Automatic(c.gear, c.accel, c.speed, c.rpm, c.brake, 4000, 1500), c.expected);
  }
}

TEST(BikeGearboxTest, EngineSpeedFollowsTheDrivenWheelAndIsCutAboveTheLimit) {
  // The wheel asks for 100 * 9 = 900, and one step moves a twentieth of the way there: 950 + 45 =
  // 995.
  EXPECT_FLOAT_EQ(BikeGearbox::NextMotorRPM(1000, 100, 9), 0.95f * 1000 + 0.05f * 900);
  // In reverse, wheel speed and ratio are both negative, so the product is a positive 1000 and the
  // engine speed stays put.
  EXPECT_FLOAT_EQ(BikeGearbox::NextMotorRPM(1000, -100, -10), 0.95f * 1000 + 0.05f * 1000);
  // Unlimited, this would be 5225 + 315 = 5540, so the cut to 5200 applies.
  EXPECT_FLOAT_EQ(BikeGearbox::NextMotorRPM(5500, 700, 9), 5200);
  EXPECT_FLOAT_EQ(BikeGearbox::NextMotorRPM(5200, 5000, 9), 5200);
  struct Case {
    float rpm;
    int index;
  };
  // The index is the revs divided by the step of 250, with the fraction dropped: 1999 gives 7. It
  // is held between 0 and 21, so 9000 gives 21 instead of 36 and negative revs give 0.
  for (Case c : {Case{0, 0}, {249, 0}, {250, 1}, {1999, 7}, {5250, 21}, {9000, 21}, {-300, 0}})
    EXPECT_EQ(BikeGearbox::EfficiencyIndex(c.rpm, 250), c.index) << c.rpm;
}

// Gear changes in order, each after the previous one's delay.
class GearChangeTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::ResetAll(); }
  std::string Apply(bool automatic, int gear, bool neutral, const std::string& ops) {
    BikeControl b;
    b.bikeSetting.automaticGear = automatic;
    b.currentGear = gear;
    b.NeutralGear = neutral;
    for (char op : ops) {
      // Clears the delay by hand so that each letter of ops takes effect; otherwise the first
      // change would block the next.
      b.shiftDelay = 0;
      op == 'u' ? b.ShiftUp() : b.ShiftDown();
    }
    return std::to_string(b.currentGear) + (b.NeutralGear ? "N" : "");
  }
};

TEST_F(GearChangeTest, AutomaticAndManualGearboxesStepThroughTheGears) {
  struct Case {
    bool automatic;
    int gear;
    bool neutral;
    const char* ops;
    const char* expected;
  };
  // In manual mode neutral is gear 0 with the flag set, written 0N, and lies between reverse and
  // first. From neutral, uuud goes 1, 2, 3 and back to 2; from third, dddd goes 2, 1, 0N, 0. The
  // automatic rows pass from 1 to 0 without neutral.
  const Case cases[] = {
      {true, 0, false, "u", "1"},    {true, 1, false, "uuuuuu", "5"},  // no gear above the last
      {true, 3, false, "ddd", "0"},  {true, 0, false, "d", "0"},       // nothing below reverse
      {false, 0, true, "u", "1"},                                      // neutral to first
      {false, 0, false, "u", "0N"},                                    // reverse to neutral
      {false, 1, false, "d", "0N"},                                    // first to neutral
      {false, 0, true, "d", "0"},                                      // neutral to reverse
      {false, 0, false, "d", "0"},                                     // nothing below reverse
      {false, 0, true, "uuud", "2"}, {false, 3, false, "dddd", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ops);
    EXPECT_EQ(Apply(c.automatic, c.gear, c.neutral, c.ops), c.expected) << (c.automatic ? "automatic" : "manual");
  }
}

TEST_F(GearChangeTest, AChangeWaitsForTheDelayOfThePreviousOne) {
  BikeControl b;
  b.ShiftUp();
  // Comes while the first change still holds the gearbox, so it is dropped and not queued.
  b.ShiftUp();
  EXPECT_EQ(b.currentGear, 1) << "an up-shift holds the gearbox for 1 s";
  EXPECT_FLOAT_EQ(b.shiftDelay, 1);
  EXPECT_FLOAT_EQ(b.shiftTime, 1);
  b.shiftDelay = 0;
  b.ShiftDown();
  EXPECT_EQ(b.currentGear, 0);
  // A down-shift holds the gearbox for a tenth of the time of an up-shift, so gears can be dropped
  // in quick succession.
  EXPECT_FLOAT_EQ(b.shiftDelay, 0.1f);
  EXPECT_FLOAT_EQ(b.shiftTime, 2);
}

}  // namespace
}  // namespace hs::game::test
