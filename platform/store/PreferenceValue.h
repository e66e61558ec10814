#pragma once

#include <map>
#include <string>
#include <variant>

namespace hs {

// One stored preference: the alternative held is its type (integer, float or text).
using PreferenceValue = std::variant<int, float, std::string>;

// The whole store, keyed by preference name.
using PreferenceMap = std::map<std::string, PreferenceValue>;

}  // namespace hs
