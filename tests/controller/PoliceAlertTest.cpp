#include "controller/PoliceAlert.h"

#include <gtest/gtest.h>

namespace hs::game::test {
namespace {

// Where a car lies for a rider heading north (+z) or east (+x); height does not count.
TEST(PoliceAlertTest, WhereNamesTheSideOfTheHeadingTheCarIsOn) {
  struct Case {
    Vector3 forward, toCar;
    const char* where;
  };
  const Case cases[] = {
      {{0, 0, 1}, {0, 0, 50}, "ahead"},         {{0, 0, 1}, {10, 30, -80}, "behind"},
      {{0, 0, 1}, {40, 0, 5}, "on the right"},  {{0, 0, 1}, {-40, 0, 5}, "on the left"},
      {{1, 0, 0}, {0, 0, -40}, "on the right"}, {{1, 0, 0}, {30, 0, 29}, "ahead"},
  };
  for (const Case& c : cases) EXPECT_EQ(PoliceAlert::Where(c.forward, c.toCar), c.where) << c.where;
  EXPECT_EQ(PoliceAlert::Caption(84.6f, "behind"), "POLICE 85 m behind");
}

}  // namespace
}  // namespace hs::game::test
