#pragma once

#include <ctime>

namespace hs {

// A moment of the device's local calendar. The fields are those of the device's time zone;
// timestamp is the same moment as seconds since the epoch, so differences of timestamps are
// elapsed seconds.
struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::time_t timestamp = 0;
};

}  // namespace hs
