#include "platform/math/ClockText.h"

#include <gtest/gtest.h>

#include <limits>

namespace hs {
namespace {

struct ClockCase {
  double seconds;
  const char* text;
};

TEST(ClockText, MatchesTheDocumentedTable) {
  const ClockCase cases[] = {
      {0, "00:00:00"},
      {59.9, "00:00:59"},
      {59.9996, "00:01:00"},
      {86399, "23:59:59"},
      {86400, "00:00:00"},
      {90061, "01:01:01"},
      {-1, "00:00:01"},
      {-61.5, "00:01:01"},
      {-0.4, "00:00:00"},
      // Just under the half-millisecond below a whole second stays truncated.
      {59.9994, "00:00:59"},
      // Many days in: only the hours within the day are shown.
      {10 * 86400.0 + 3723, "01:02:03"},
  };
  for (const ClockCase& c : cases) EXPECT_EQ(ClockText(c.seconds), c.text) << c.seconds;
}

TEST(ClockText, NonFiniteAndHugeInputsStayWellFormed) {
  EXPECT_EQ(ClockText(std::numeric_limits<double>::quiet_NaN()), "00:00:00");
  EXPECT_EQ(ClockText(std::numeric_limits<double>::infinity()), "00:00:00");
  EXPECT_EQ(ClockText(1e300).size(), 8u);
}

}  // namespace
}  // namespace hs
