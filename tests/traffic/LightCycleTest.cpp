#include <gtest/gtest.h>

#include "platform/runtime/Engine.h"
#include "traffic/TrafficController.h"

namespace game::test {
namespace {

TEST(LightCycleTest, Placeholder) { SUCCEED(); }

}  // namespace
}  // namespace game::test
