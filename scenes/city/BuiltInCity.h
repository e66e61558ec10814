#pragma once
#include "scenes/city/CityLayout.h"

namespace scenes {

// The city of the game, read once from the embedded layout text.
class BuiltInCity {
 public:
  // The parsed layout. A layout that does not read is logged with its line and an empty city is
  // returned, so that the scene still loads and the log says why it is bare.
  static const CityLayout& Layout();
  // The name under which layout problems are reported.
  static constexpr const char* kSourceName = "scenes/city/city_layout.txt";
};

}  // namespace scenes
