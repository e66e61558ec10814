#pragma once
#include <string>

#include "base/GameNamespace.h"

namespace hs::game {

// The unlocked paint items as stored: their decimal indices joined by "," in unlock order,
// beginning with "0" ("0", "0,4", "0,4,2"); no blanks, no trailing separator.
class ItemList {
 public:
  ItemList() = delete;

  // The list with itemIndex added at its end; an empty list becomes that one entry.
  static std::string Append(const std::string& list, int itemIndex);
  // Whether an entry equals the decimal text of itemIndex (entries compare as texts).
  static bool Contains(const std::string& list, int itemIndex);
  // The number of entries; 0 for an empty text.
  static int Count(const std::string& list);
};

}  // namespace hs::game
