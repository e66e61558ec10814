#pragma once
#include <string_view>

namespace scenes {

// The text of scenes/city/city_layout.txt, embedded when the program is built.
std::string_view CityLayoutText();

}  // namespace scenes
