#pragma once
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// How many AI cars and pedestrians a city gets, as a multiple of its authored population. Set
// from the command line (--population) or by a scenario before the city loads.
class TrafficPopulation {
 public:
  static constexpr const char* kRecordName = "TrafficPopulation";
  static constexpr float kMaxFactor = 100.f;

  // 1 is the authored city; 0 leaves it without cars and people.
  static inline float factor = 1.f;

  // Parses a factor from text: false with a one-line message when it is not a number from 0 to
  // kMaxFactor.
  static bool Parse(const std::string& text, float& out, std::string* error);
  // The factor the city is built with: a value out of range is clamped, with a warning on the log.
  static float Effective();
  // `authored` scaled by the effective factor, rounded to the nearest whole number.
  static int Scale(int authored);

  static void Describe(TypeBuilder<TrafficPopulation>& b);
};

}  // namespace hs::game
