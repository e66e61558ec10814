#pragma once
#include <optional>
#include <string>
#include <vector>

#include "base/GameNamespace.h"

namespace hs::game {

// A catalogue item button's name: the display name, "_" and the item index ("Crimson_3").
class ItemButtonName {
 public:
  ItemButtonName() = delete;

  // The parts of `text` between the separators; an empty text is one empty part.
  static std::vector<std::string> Split(const std::string& text, char separator);
  // Part 0: the display name.
  static std::string DisplayName(const std::string& name);
  // Part 1 as text, empty when the name has no "_".
  static std::string IndexText(const std::string& name);
  // Part 1 as an item index; none when it is missing, not a plain decimal number or negative.
  static std::optional<int> Index(const std::string& name);
  // An item index written as text, with the same rules.
  static std::optional<int> ParseIndex(const std::string& text);
  // Whether any part of the name equals `text` (how the catalogue finds the equipped item).
  static bool AnyPartEquals(const std::string& name, const std::string& text);
};

}  // namespace hs::game
