/*
 * Keeps one process-wide state behind static functions: an optional reachability answer, an
 * optional set clock and a quit flag. Queries look at the override first and otherwise ask the
 * system. A set clock is a base moment plus an offset that Advance and AdvanceClock add to, and
 * Now turns their sum into local calendar fields. Nothing here locks, so all calls have to come
 * from one thread.
 */
#include "platform/services/device/Device.h"

#include <cctype>
#include <cmath>

#include "platform/services/device/NetworkReachability.h"

namespace hs {
namespace {

struct DeviceState {
  std::optional<bool> reachableOverride;
  // A set clock: the moment it was set to and the seconds it has moved on since.
  std::optional<std::time_t> clockBase;
  // A double, so frame times far below a second add up instead of being rounded away one by one.
  double clockOffset = 0.0;
  bool quitRequested = false;
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

LocalDateTime Describe(std::time_t moment) {
  // tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 1 is given out as year
  // 2024, month 2.
  std::tm local{};
  localtime_r(&moment, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, moment};
}

// The value of `count` decimal digits starting at text[at], or -1 if any is not a digit.
int Digits(const std::string& text, std::size_t at, std::size_t count) {
  // There is no bounds check here: the caller must know that text has at least at + count
  // characters.
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    // isdigit is undefined for negative values, which a plain char can have for bytes above 127,
    // hence the cast.
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

bool Device::InternetReachable() {
  if (State().reachableOverride) return *State().reachableOverride;
  return NetworkReachability::Check();
}

void Device::SetReachableOverride(std::optional<bool> reachable) { State().reachableOverride = reachable; }

LocalDateTime Device::Now() {
  const DeviceState& state = State();
  if (!state.clockBase) return Describe(std::time(nullptr));
  // floor keeps the seconds even across zero: an offset of -0.5 gives one second before the base,
  // where a bare cast would give the base itself.
  return Describe(*state.clockBase + static_cast<std::time_t>(std::floor(state.clockOffset)));
}

void Device::SetClock(std::time_t moment) {
  State().clockBase = moment;
  State().clockOffset = 0.0;
}

void Device::UseSystemClock() {
  State().clockBase.reset();
  State().clockOffset = 0.0;
}

void Device::Advance(double unscaledSeconds) {
  // A NaN let into the sum would stay there for good, so such values are dropped before the
  // addition.
  if (!State().clockBase || !std::isfinite(unscaledSeconds) || unscaledSeconds <= 0.0) return;
  State().clockOffset += unscaledSeconds;
}

void Device::AdvanceClock(double seconds) {
  if (!std::isfinite(seconds)) return;
  // SetClock zeroes the offset, so it has to run before the seconds are added.
  if (!State().clockBase) SetClock(std::time(nullptr));
  State().clockOffset += seconds;
}

std::optional<std::time_t> Device::ParseLocalDateTime(const std::string& text) {
  // Positions of the separators in "YYYY-MM-DDTHH:MM:SS".
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  const int fields[] = {Digits(text, 0, 4),  Digits(text, 5, 2),  Digits(text, 8, 2),
                        Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2)};
  for (int field : fields) {
    if (field < 0) return std::nullopt;
  }
  std::tm local{};
  local.tm_year = fields[0] - 1900;
  local.tm_mon = fields[1] - 1;
  local.tm_mday = fields[2];
  local.tm_hour = fields[3];
  local.tm_min = fields[4];
  local.tm_sec = fields[5];
  // -1 lets mktime work out whether daylight saving applies on that date; a fixed 0 could move a
  // summer time by an hour and fail the comparison below.
  local.tm_isdst = -1;
  // mktime rewrites its argument, so the requested fields are copied first.
  const std::tm asked = local;
  const std::time_t moment = std::mktime(&local);
  // mktime normalises out-of-range fields (February 30 becomes March 2): a date that changed
  // did not exist.
  const bool unchanged = local.tm_year == asked.tm_year && local.tm_mon == asked.tm_mon &&
                         local.tm_mday == asked.tm_mday && local.tm_hour == asked.tm_hour &&
                         local.tm_min == asked.tm_min && local.tm_sec == asked.tm_sec;
  if (moment == static_cast<std::time_t>(-1) || !unchanged) return std::nullopt;
  return moment;
}

void Device::Quit() { State().quitRequested = true; }

bool Device::QuitRequested() { return State().quitRequested; }

void Device::Reset() { State() = DeviceState{}; }

}  // namespace hs
