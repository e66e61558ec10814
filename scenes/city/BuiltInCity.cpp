/*
 * Parses the embedded city text on first use and keeps the result for the rest of the run.
 */
#include "scenes/city/BuiltInCity.h"

#include "platform/runtime/Log.h"
#include "scenes/city/CityLayoutParser.h"
#include "scenes/city/CityLayoutText.h"

namespace scenes {

const CityLayout& BuiltInCity::Layout() {
  static const CityLayout layout = [] {
    CityLayout parsed;
    CityLayoutParser::Error error;
    if (CityLayoutParser::Parse(CityLayoutText(), parsed, error)) return parsed;
    hs::Log::Error("city layout: " + error.Describe(kSourceName));
    // Not `parsed`, which could hold a half-read city.
    return CityLayout{};
  }();
  return layout;
}

}  // namespace scenes
