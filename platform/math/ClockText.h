#pragma once

#include <string>

namespace hs {

// "hh:mm:ss" for a duration in seconds: rounded to the millisecond (halves away
// from zero), sign dropped, whole days dropped, fractions of a second truncated.
std::string ClockText(double seconds);

}  // namespace hs
