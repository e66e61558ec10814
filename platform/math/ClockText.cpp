#include "platform/math/ClockText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace hs {

namespace {
constexpr double kMsPerDay = 86'400'000.0;
}

std::string ClockText(double seconds) {
  // std::round sends halves away from zero, as the clock wants. Whole days are
  // dropped in double (fmod is exact), so huge values cannot overflow the integer.
  const double ms = std::fabs(std::round(seconds * 1000.0));
  const double inDay = std::isfinite(ms) ? std::fmod(ms, kMsPerDay) : 0.0;
  const auto m = static_cast<std::int64_t>(inDay);
  const auto hh = static_cast<int>(m / 3'600'000 % 24);
  const auto mm = static_cast<int>(m / 60'000 % 60);
  const auto ss = static_cast<int>(m / 1000 % 60);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hh, mm, ss);
  return buffer;
}

}  // namespace hs
