// The city layout parser on any text: it accepts a layout or names one problem, never crashes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "scenes/city/CityLayoutParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  scenes::CityLayout layout;
  scenes::CityLayoutParser::Error error;
  const bool ok = scenes::CityLayoutParser::Parse(text, layout, error);
  // A refused layout always says why; an accepted one has its derived records.
  if (!ok && error.message.empty()) std::abort();
  if (ok && layout.junctions.empty()) std::abort();
  return 0;
}
