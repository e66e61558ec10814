// Time's clamp, the random source's ranges (docs/engine.md: Math conventions, Further choices) and the log.
#include "platform/runtime/Random.h"
#include "tests/platform/runtime/RuntimeTestSupport.h"

namespace hs::test {
namespace {

TEST_F(RuntimeTest, FrameDeltaIsClampedAndScaled) {
  Time::SetTimeScale(2);
  // One second is over the maximum delta, so the clamp applies. The scale multiplies the clamped
  // value, while the real-time clock still advances by the full second.
  Engine::Frame(1.f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::kMaximumDeltaTime);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 2 * Time::kMaximumDeltaTime);
  EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 1.0);
  Engine::Frame(-1.f);
  EXPECT_EQ(Time::deltaTime(), 0.f);
}

TEST(RandomRanges, StayInsideTheirDocumentedBounds) {
  Random::InitState(7);
  bool sawLow = false, sawHigh = false;
  // The bounds alone would pass for a draw stuck at 1, so the loop also records that both end
  // values, 0 and 2, turn up.
  for (int i = 0; i < 2000; ++i) {
    const int n = Random::Range(0, 3);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 3);
    // The float form takes its bounds in either order and may return both ends; the integer form
    // excludes its upper one.
    const float f = Random::Range(2.f, -1.f);
    ASSERT_GE(f, -1.f);
    ASSERT_LE(f, 2.f);
    ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.f);
    ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.f);
    ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.f, 1e-5f);
    sawLow |= n == 0;
    sawHigh |= n == 2;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed integer range gives back its first argument, so this is 5 and not a draw
  // between 2 and 5.
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(RandomRanges, TheSameSeedGivesTheSameDraws) {
  auto draws = [] {
    Random::InitState(42);
    std::vector<float> out;
    for (int i = 0; i < 8; ++i) out.push_back(Random::Range(0.f, 100.f));
    return out;
  };
  EXPECT_EQ(draws(), draws());
}

TEST(LogCapture, KeepsEachLineAndEchoesFromTheLevelUp) {
  Log::Clear();
  Log::SetEcho(true);
  Log::SetEchoLevel(LogLevel::Warning);
  testing::internal::CaptureStderr();
  Log::Info("quiet");
  Log::Warning("loud");
  Log::Error("louder");
  const std::string echoed = testing::internal::GetCapturedStderr();
  // The echo level filters stderr only: the quiet line is still kept, without a prefix. Joined
  // puts line breaks between lines, while the echo ends each line with one.
  EXPECT_EQ(Log::Joined(), "quiet\nWarning: loud\nError: louder");
  EXPECT_EQ(echoed, "Warning: loud\nError: louder\n");
  Log::Clear();
}

// A long game writes far more lines than are kept: the latest stay, the count of errors is
// whole, and the kept lines never pass their bound.
TEST(LogCapture, KeepsTheLatestLinesWithinItsBoundAndCountsEveryError) {
  Log::Clear();
  Log::SetEcho(false);
  const std::size_t written = Log::kKeptLines * 3 + 7;
  for (std::size_t i = 0; i < written; ++i) Log::Error("line " + std::to_string(i));
  EXPECT_LE(Log::Lines().size(), Log::kKeptLines);
  // Old lines may be dropped in batches, so the count can fall below the bound, but not under half
  // of it.
  EXPECT_GE(Log::Lines().size(), Log::kKeptLines / 2);
  EXPECT_EQ(Log::Lines().back(), "Error: line " + std::to_string(written - 1));
  EXPECT_EQ(Log::ErrorCount(), static_cast<int>(written));
  Log::Clear();
  EXPECT_EQ(Log::ErrorCount(), 0);
  Log::SetEcho(true);
}

}  // namespace
}  // namespace hs::test
