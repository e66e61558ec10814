/*
 * Moves the player in and out of the hiding zone and measures, frame by frame, how long the hide
 * takes to succeed. A test loads the scene, raises the wanted level, then enters, and reads the
 * outcome from the zone, the bar and static flags. Success shows as a rise in an event's raise
 * count, so tests compare it with a value taken beforehand.
 */
#include "base/ComponentsControllerEvents.h"
#include "tests/law/LawScene.h"

namespace hs::game::test {
namespace {

class PlayerHidingScriptTest : public LawScene {
 protected:
  uint64_t Successes() const { return PlayerHidingScript::OnHideSuccessEvent.raiseCount(); }
  void Enter() { Place(kRoad, 0, 100); }
  void Leave() { Place(kRoad, 0, 20); }
  // Runs frames until the hide succeeds (or `limit` seconds); returns the seconds it took.
  float UntilSuccess(float limit) {
    const uint64_t before = Successes();
    float t = 0;
    for (; t < limit && Successes() == before; t += kDt) Frames(1);
    return t;
  }
  void Wanted() {
    // The counter is set before the raise, so a listener that reads it already sees 1.
    IllegalRideDetection::trafficCounter = 1;
    IllegalRideDetection::OnTrafficCounterIncrement.Raise(nullptr, EventArgs::Empty);
  }
};

TEST_F(PlayerHidingScriptTest, NothingHappensWhenNotWantedOrNotDelivering) {
  for (const bool delivering : {false, true}) {
    Load();
    // Each pass leaves out just one of the two conditions: first wanted without a delivery, then a
    // delivery without being wanted.
    SetPickupAndEndPoints::missionStatus = delivering ? 1 : 0;
    IllegalRideDetection::trafficCounter = delivering ? 0 : 1;
    Enter();
    Play(1);
    EXPECT_FALSE(PlayerHidingScript::isPlayerHided) << delivering;
    EXPECT_TRUE(zone->isRoutineNotRuning) << delivering;
    EXPECT_FALSE(hideBar->isShown()) << delivering;
  }
}

TEST_F(PlayerHidingScriptTest, MarkerShowsWhileWantedAndHidesAtTheReset) {
  Load();
  EXPECT_FALSE(marker->activeSelf());
  Wanted();
  EXPECT_TRUE(marker->activeSelf());
  ComponentsControllerEvents::OnResetEvent.Raise();
  EXPECT_FALSE(marker->activeSelf());
}

TEST_F(PlayerHidingScriptTest, TenSecondsInsideClearTheWantedLevelOnce) {
  Load();
  Wanted();
  const uint64_t before = Successes();
  Enter();
  Frames(1);
  EXPECT_TRUE(PlayerHidingScript::isPlayerHided);
  EXPECT_TRUE(hideBar->isShown());
  const float took = UntilSuccess(12);
  EXPECT_NEAR(took, 10, 0.1f);
  EXPECT_FLOAT_EQ(hideBar->value(), 100);
  EXPECT_EQ(IllegalRideDetection::trafficCounter, 0);
  EXPECT_FALSE(PlayerHidingScript::isPlayerHided);
  // The player is still inside during these three seconds, so a count that restarted by itself
  // would show below.
  Play(3);
  EXPECT_EQ(Successes(), before + 1);
  EXPECT_FALSE(hideBar->isShown());
  EXPECT_EQ(zone->time, 0);
  EXPECT_TRUE(zone->isRoutineNotRuning);
}

TEST_F(PlayerHidingScriptTest, FourInTwoOutThenBackInSucceedsEightSecondsLater) {
  Load();
  Wanted();
  Enter();
  Play(4.2f);
  Leave();
  Frames(1);
  EXPECT_FALSE(PlayerHidingScript::isPlayerHided);
  EXPECT_TRUE(zone->isNegProgRoutineRuning);
  // The count had reached 4 and drops by one a second outside: 4 - 2 = 2, shown as 20 on the bar,
  // which leaves 10 - 2 = 8 seconds to go.
  Play(2.05f);
  EXPECT_EQ(zone->time, 2);
  EXPECT_FLOAT_EQ(hideBar->value(), 20);
  Enter();
  EXPECT_NEAR(UntilSuccess(12), 8, 0.1f);
}

TEST_F(PlayerHidingScriptTest, LeavingInTheFirstSecondKeepsTheCountGoing) {
  Load();
  Wanted();
  Enter();
  Play(0.3f);
  Leave();
  Frames(1);
  EXPECT_FALSE(PlayerHidingScript::isPlayerHided);
  EXPECT_FALSE(zone->isRoutineNotRuning);
  // Leaving did not stop the count, so 10 - 0.3 = 9.7 seconds remain; the tolerance absorbs the
  // extra frame.
  EXPECT_NEAR(UntilSuccess(12), 9.7f, 0.1f);
}

TEST_F(PlayerHidingScriptTest, ASecondEntryWhileCountingStartsNothingNew) {
  Load();
  Wanted();
  Enter();
  Play(2.05f);
  EXPECT_EQ(zone->time, 2);
  // Another ride enters the zone: the count goes on at its own pace.
  GameObject* other = GameObject::Create("OtherRide");
  other->SetTag("Vehicle");
  other->AddComponent<Rigidbody>()->SetIsKinematic(true);
  other->AddComponent<BoxCollider>();
  other->transform()->SetPosition({0, 1, 100});
  // 2.05 + 1 seconds make 3 full counts; a second count running alongside would have pushed the
  // value further.
  Play(1);
  EXPECT_EQ(zone->time, 3);
  EXPECT_NEAR(UntilSuccess(12), 7, 0.1f);
}

TEST_F(PlayerHidingScriptTest, ARevivedPlayerCountsAsHidden) {
  Load();
  const uint64_t before = Successes();
  zone->OnPlayerRevived();
  EXPECT_EQ(Successes(), before + 1);
}

class NoHideBarTest : public PlayerHidingScriptTest {
 protected:
  void SetUp() override {
    // Cleared before the base set-up runs, so whatever that set-up or Load builds already sees it.
    withHideBar = false;
    PlayerHidingScriptTest::SetUp();
  }
};

TEST_F(NoHideBarTest, AMissingBarIsReportedAndHidingStillWorks) {
  Load();
  EXPECT_NE(Log::Joined().find("no hide bar at \"PlayerHideProgressbar/UI ProgressBar\""), std::string::npos);
  Wanted();
  Enter();
  Play(4.2f);
  Leave();
  Play(2.05f);
  EXPECT_EQ(zone->time, 2);
  Enter();
  EXPECT_NEAR(UntilSuccess(12), 8, 0.1f);
}

}  // namespace
}  // namespace hs::game::test
