#include "controller/RuleHud.h"

#include <gtest/gtest.h>

namespace hs::game::test {
namespace {

// The captions read the seconds left off the bars as the rule detection fills them: the
// off-road bar by a third of ten per second up to 100 at 30 s, the wrong-way bar by ten per
// second up to 100 at 10 s; a bar past its end never reads below 0.
TEST(RuleHudTest, CaptionsCountTheSecondsLeftFromTheBars) {
  struct Case {
    float value;
    const char* offRoad;
    const char* wrongWay;
  };
  const Case cases[] = {
      {0, "Off road: 30 s left", "Wrong way: 10 s left"}, {10.f / 3.f, "Off road: 29 s left", "Wrong way: 10 s left"},
      {10, "Off road: 27 s left", "Wrong way: 9 s left"}, {100.f / 3.f, "Off road: 20 s left", "Wrong way: 7 s left"},
      {90, "Off road: 3 s left", "Wrong way: 1 s left"},  {100, "Off road: 0 s left", "Wrong way: 0 s left"},
      {130, "Off road: 0 s left", "Wrong way: 0 s left"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RuleHud::OffRoadCaption(c.value), c.offRoad) << c.value;
    EXPECT_EQ(RuleHud::WrongWayCaption(c.value), c.wrongWay) << c.value;
  }
}

}  // namespace
}  // namespace hs::game::test
