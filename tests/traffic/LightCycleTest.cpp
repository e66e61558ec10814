#include <vector>

#include "platform/ui/Text.h"
#include "tests/traffic/TrafficFixture.h"

namespace hs::game::test {
namespace {

class LightCycleTest : public TrafficFixture {
 protected:
  void SetUp() override {
    TrafficFixture::SetUp();
    GameObject* clock = GameObject::Create("TrafficController");
    controller = clock->AddComponent<TrafficController>();
    controller->time = GameObject::Create("Timer")->AddComponent<Text>();
  }
  TrafficController* controller = nullptr;
};

TEST_F(LightCycleTest, TheTimerShowsTheWholeNumberReachedAndAJumpPastTheLimitAdvancesOnePhase) {
  Frames(1);
  EXPECT_EQ(controller->trafficFlag, 1);
  EXPECT_TRUE(TrafficController::firstCyle);
  // 2.5 s rounds to the even neighbour.
  controller->secondsCount = 2.5f - kDt;
  Frames(1);
  EXPECT_EQ(controller->time->text(), "Time: 2");
  controller->secondsCount = 4.99f;
  Frames(1);
  EXPECT_EQ(controller->time->text(), "Time: 5");
  EXPECT_EQ(controller->trafficFlag, 2);
  EXPECT_TRUE(TrafficController::timeCyle);
  EXPECT_FALSE(TrafficController::firstCyle);
  EXPECT_TRUE(TrafficController::cat2);
  EXPECT_FALSE(TrafficController::cat1);
  Frames(1);
  EXPECT_EQ(controller->time->text(), "Time: 0");
  EXPECT_FALSE(TrafficController::timeCyle);
  // A long frame (the longest the engine allows) well past the limit: one phase, and no carry-over.
  controller->secondsCount = 4.9f;
  Frames(1, 1.f / 3);
  EXPECT_EQ(controller->trafficFlag, 3);
  EXPECT_EQ(controller->secondsCount, 0.f);
  // From phase 4 the cycle wraps to 1.
  controller->trafficFlag = 4;
  controller->secondsCount = 4.99f;
  Frames(1);
  EXPECT_EQ(controller->trafficFlag, 1);
  EXPECT_TRUE(TrafficController::cat1 && !TrafficController::cat4);
}

TEST_F(LightCycleTest, FirstPhaseThenTheHandOverThroughYellowWhileTheNextStillShowsRed) {
  IndividualLightController* one = LightHead("Cat1");
  IndividualLightController* anotherOne = LightHead("Cat1");
  IndividualLightController* two = LightHead("Cat2");
  IndividualLightController* four = LightHead("Cat4");
  struct Row {
    float at;  // seconds since the controller started
    const char *one, *two, *four;
    bool red1, red2;
  };
  // The phase changes at 5 s; each routine takes 1 s. The first phase starts a routine on every
  // frame, so the category-1 routines still ending in its yellow second light green as well.
  const std::vector<Row> rows = {
      {0.5f, "-", "-", "-", false, false}, {1.5f, "G", "R", "R", false, true}, {4.9f, "G", "R", "R", false, true},
      {5.5f, "YG", "R", "R", false, true}, {6.5f, "R", "G", "R", true, false}, {10.5f, "R", "Y", "R", true, false},
      {11.5f, "R", "R", "R", true, true},  {16.5f, "R", "R", "G", true, true}, {21.5f, "G", "R", "R", false, true},
  };
  float now = 0;
  for (const Row& row : rows) {
    Seconds(row.at - now);
    now = row.at;
    SCOPED_TRACE(row.at);
    EXPECT_EQ(Shows(one), row.one);
    EXPECT_EQ(Shows(anotherOne), row.one);
    EXPECT_EQ(Shows(two), row.two);
    EXPECT_EQ(Shows(four), row.four);
    EXPECT_EQ(IndividualLightController::cat1RedLightIsOn, row.red1);
    EXPECT_EQ(IndividualLightController::cat2RedLightIsOn, row.red2);
  }
}

TEST_F(LightCycleTest, TurningGreenEmptiesTheCategorysListOfReportedStopLines) {
  LightHead("Cat2");
  GameObject* stopLine = GameObject::Create("StopLine");
  Seconds(2);
  TrafficController::cat2Gobj.emplace_back(stopLine);
  TrafficController::cat1Gobj.emplace_back(stopLine);
  Seconds(4.5f);  // category 2's phase began at 5 s and its lamps turned green at 6 s
  EXPECT_TRUE(TrafficController::cat2Gobj.empty());
  EXPECT_EQ(TrafficController::cat1Gobj.size(), 1u);
}

TEST_F(LightCycleTest, ALightWithoutACategoryTagStaysDarkForEver) {
  for (const char* tag : {"", "Cat5", "cat1"}) {
    SCOPED_TRACE(tag);
    IndividualLightController* stray = LightHead(tag);
    Seconds(22);
    EXPECT_EQ(Shows(stray), "-");
    EXPECT_EQ(stray->category(), 0);
    stray->RedLightTure();
    stray->ColliderReset();
  }
  EXPECT_FALSE(IndividualLightController::cat1RedLightIsOn || IndividualLightController::cat2RedLightIsOn ||
               IndividualLightController::cat3RedLightIsOn || IndividualLightController::cat4RedLightIsOn);
}

TEST_F(LightCycleTest, TimeScaleZeroFreezesThePhaseAndTheLamps) {
  IndividualLightController* one = LightHead("Cat1");
  Seconds(4.5f);
  Time::SetTimeScale(0);
  Seconds(10);
  EXPECT_EQ(controller->trafficFlag, 1);
  EXPECT_EQ(Shows(one), "G");
  Time::SetTimeScale(1);
  Seconds(1.7f);
  EXPECT_EQ(controller->trafficFlag, 2);
  EXPECT_EQ(Shows(one), "R");
}

}  // namespace
}  // namespace hs::game::test
