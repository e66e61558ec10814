#include "platform/math/Color.h"
#include "platform/ui/Text.h"
#include "tests/missions/MissionCity.h"

namespace hs::game::test {
namespace {

class CountdownTest : public MissionCity {
 protected:
  void SetUp() override {
    MissionCity::SetUp();
    TimeController::OnTimeLimitExceed.Subscribe(
        nullptr, [this](const std::string& reason, bool offRoad, bool caught, bool timeLimit) {
          ++exceeded;
          lastReason = reason;
          EXPECT_FALSE(offRoad);
          EXPECT_FALSE(caught);
          EXPECT_TRUE(timeLimit);
        });
  }
  // A delivery with this much time left, as the mission keeper hands it over.
  static void Deliver(float seconds) {
    SetPickupAndEndPoints::missionStatus = 1;
    SetPickupAndEndPoints::timeAssign = true;
    TimeController::timeLeft = seconds;
  }
  Text& countDown() { return *built.timeController->countDown; }
  Text& clock() { return *built.timeController->time; }

  int exceeded = 0;
  std::string lastReason;
};

TEST_F(CountdownTest, ReplacesTheClockDuringADelivery) {
  Load();
  EXPECT_TRUE(clock().isEnabled());
  EXPECT_FALSE(countDown().isEnabled());
  EXPECT_FALSE(built.timeController->countDownFrame->activeSelf());

  Deliver(200);
  Frames(1);
  EXPECT_EQ(countDown().text(), "Time Left: 00:03:19");
  EXPECT_EQ(countDown().color(), Color::green);
  EXPECT_TRUE(countDown().isEnabled());
  EXPECT_TRUE(built.timeController->countDownFrame->activeSelf());
  EXPECT_FALSE(clock().isEnabled());
  EXPECT_FALSE(built.timeController->timeFrame->activeSelf());

  SetPickupAndEndPoints::timeAssign = false;
  Frames(1);
  EXPECT_FALSE(countDown().isEnabled());
  EXPECT_TRUE(clock().isEnabled());
}

// The start menu (game not running) shows neither clock nor countdown, and play brings the
// clock back.
TEST_F(CountdownTest, TheMenuShowsNoClock) {
  ComponentsController::isGameRunning = false;
  Load();
  EXPECT_FALSE(clock().isEnabled());
  EXPECT_FALSE(built.timeController->timeFrame->activeSelf());
  EXPECT_FALSE(countDown().isEnabled());
  ComponentsController::isGameRunning = true;
  Frames(1);
  EXPECT_TRUE(clock().isEnabled());
  EXPECT_TRUE(built.timeController->timeFrame->activeSelf());
}

// Below 30 s the text is red and shown while the nearest integer (ties to even) is even.
TEST_F(CountdownTest, BlinksRedInTheLastThirtySeconds) {
  const std::pair<float, bool> cases[] = {{29.9f, true}, {3.5f, true},  {3.2f, false},
                                          {2.5f, true},  {1.4f, false}, {0.2f, true}};
  Load();
  Time::SetTimeScale(0);  // the frames then subtract nothing
  Frames(1);
  for (auto [left, shown] : cases) {
    Deliver(left);
    Frames(1);
    EXPECT_EQ(countDown().isEnabled(), shown) << left;
    EXPECT_EQ(countDown().color(), Color::red) << left;
  }
}

TEST_F(CountdownTest, RunningOutRaisesTheFailureOnce) {
  Load();
  Deliver(0.04f);
  Frames(1);
  Frames(1);
  EXPECT_EQ(exceeded, 0);
  Frames(1);
  EXPECT_EQ(exceeded, 1);
  EXPECT_EQ(lastReason, "Time limit exceeded");
  EXPECT_TRUE(TimeController::isTimeExcede);
  Frames(120);
  EXPECT_EQ(exceeded, 1);
  // It stays on screen and counts up until the next offer.
  EXPECT_TRUE(countDown().isEnabled());
  EXPECT_EQ(countDown().text(), "Time Left: 00:00:02");
}

TEST_F(CountdownTest, StopsWhileTheGameIsPaused) {
  Load();
  Time::SetTimeScale(0);
  Frames(1);
  Deliver(100);
  Frames(60);
  EXPECT_FLOAT_EQ(TimeController::timeLeft, 100.f);
}

TEST_F(CountdownTest, APickupClearsTheRunOutFlag) {
  Load();
  TimeController::isTimeExcede = true;
  PickUp();
  EXPECT_FALSE(TimeController::isTimeExcede);
}

}  // namespace
}  // namespace hs::game::test
