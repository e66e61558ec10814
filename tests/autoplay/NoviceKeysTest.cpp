#include "app/autoplay/NoviceKeys.h"

#include <gtest/gtest.h>

#include "app/autoplay/StuckRider.h"
#include "platform/input/Input.h"

namespace autoplay {
namespace {

using hs::Input;
using K = NoviceKeys;

class NoviceKeysTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
  // What the game reads in the frame that follows.
  static void Frame() { Input::BeginFrame(); }
};

TEST_F(NoviceKeysTest, PressesWhatWasDecidedOnlyAReactionTimeLater) {
  NoviceKeys keys;
  keys.Decide(K::Up | K::Right, 10.0);
  keys.Apply(10.0 + K::kReaction / 2);
  Frame();
  EXPECT_EQ(Input::GetAxis("Vertical"), 0);
  keys.Apply(10.0 + K::kReaction);
  Frame();
  EXPECT_EQ(Input::GetAxis("Vertical"), 1);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
  EXPECT_TRUE(Input::GetKey(hs::KeyCode::UpArrow));
  // A release decided later comes later too, and the decisions keep their order.
  keys.Decide(K::Down, 10.1);
  keys.Decide(0, 10.2);
  keys.Apply(10.35);
  Frame();
  EXPECT_EQ(Input::GetAxis("Vertical"), -1);
  keys.Apply(10.45);
  Frame();
  EXPECT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(NoviceKeysTest, OnlyWholeKeysReachTheAxesAndButtons) {
  NoviceKeys keys;
  struct Case {
    uint8_t held;
    float vertical, horizontal;
    bool ride, handBrake;
  } cases[] = {
      {K::Up | K::Down, 0, 0, false, false},  // opposite keys cancel, as on the keyboard
      {K::Left, 0, -1, false, false},
      {K::F, 0, 0, true, false},
      {K::Space | K::Down, -1, 0, false, true},
  };
  double now = 0;
  for (const Case& c : cases) {
    keys.Decide(c.held, now);
    now += 1;
    keys.Apply(now);
    Frame();
    EXPECT_EQ(Input::GetAxis("Vertical"), c.vertical) << int(c.held);
    EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << int(c.held);
    EXPECT_EQ(Input::GetVirtualButton("Ride"), c.ride) << int(c.held);
    EXPECT_EQ(Input::GetButton("Jump"), c.handBrake) << int(c.held);
  }
}

TEST_F(NoviceKeysTest, ResetLetsGoAndForgetsPendingDecisions) {
  NoviceKeys keys;
  keys.Decide(K::Up, 0);
  keys.Apply(1);
  keys.Decide(K::Up | K::Left, 1);
  keys.Reset();
  // A scene load starts its clock again: nothing decided before it may press now.
  keys.Apply(100);
  Frame();
  EXPECT_EQ(keys.held(), 0);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

TEST(StuckRiderTest, BacksOffTwiceThenResetsAndStartsAfreshAfterAReset) {
  StuckRider stuck(0.5f);
  double now = 0;
  auto standFor = [&](double seconds) {
    StuckRider::Action last = StuckRider::Action::None;
    for (double end = now + seconds; now < end; now += 0.1) {
      last = stuck.Step(5, 0, now);
      if (last != StuckRider::Action::None) return last;
    }
    return last;
  };
  EXPECT_EQ(standFor(StuckRider::kStuckAfter - 0.5), StuckRider::Action::None);
  EXPECT_EQ(standFor(1), StuckRider::Action::Back);
  EXPECT_EQ(stuck.Step(5, 0, now + 0.1), StuckRider::Action::Backing);
  now += StuckRider::kBackFor + 0.1;
  EXPECT_EQ(standFor(StuckRider::kStuckAfter + 0.2), StuckRider::Action::Back);
  now += StuckRider::kBackFor + 0.1;
  EXPECT_EQ(standFor(StuckRider::kStuckAfter + 0.2), StuckRider::Action::ResetButton);
  // Wanting to stand is not being stuck.
  EXPECT_EQ(stuck.Step(0, 0, now + 100), StuckRider::Action::None);
  // Backing off, then a scene load whose clock starts at zero: no backing left over.
  standFor(StuckRider::kStuckAfter + 0.2);
  stuck.Reset();
  EXPECT_EQ(stuck.Step(5, 0, 0.1), StuckRider::Action::None);
}

}  // namespace
}  // namespace autoplay
