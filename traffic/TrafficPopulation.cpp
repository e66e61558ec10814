/*
 * Turns a population factor into whole numbers of cars and people. Parse checks text before it
 * becomes a factor, while Effective checks the shared value again on use, since it can be set
 * directly; Scale goes through Effective.
 */
#include "traffic/TrafficPopulation.h"

#include <cmath>
#include <cstdlib>

#include "platform/runtime/Log.h"

namespace hs::game {

bool TrafficPopulation::Parse(const std::string& text, float& out, std::string* error) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The whole text must be consumed, so "1.5x" fails, as do "inf" and "nan". Empty text needs its
  // own test because its end is already '\0'.
  const bool number = !text.empty() && end && *end == '\0' && std::isfinite(value);
  if (!number || value < 0 || value > kMaxFactor) {
    if (error) *error = "population factor must be a number from 0 to 100, got \"" + text + "\"";
    return false;
  }
  out = static_cast<float>(value);
  return true;
}

float TrafficPopulation::Effective() {
  // Tested first, as NaN would pass both range comparisons below.
  if (std::isnan(factor)) {
    Log::Warning("population factor is not a number; using 1");
    return 1.f;
  }
  if (factor < 0 || factor > kMaxFactor) {
    const float clamped = factor < 0 ? 0.f : kMaxFactor;
    // Once per bad value, not once per kind of traffic that asks.
    static float warned = 0;
    if (warned == factor) return clamped;
    warned = factor;
    Log::Warning("population factor " + std::to_string(factor) + " is out of range; using " + std::to_string(clamped));
    return clamped;
  }
  return factor;
}

int TrafficPopulation::Scale(int authored) {
  // Halves round away from zero: 5 at factor 0.5 gives 3.
  return static_cast<int>(std::lround(static_cast<double>(authored) * static_cast<double>(Effective())));
}

void TrafficPopulation::Describe(TypeBuilder<TrafficPopulation>& b) { b.Field("factor", &factor); }

static const TypeInfo* const registeredTrafficPopulation [[maybe_unused]] =
    Registry::Record<TrafficPopulation>(TrafficPopulation::kRecordName);

}  // namespace hs::game
