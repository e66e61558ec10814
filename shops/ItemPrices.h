#pragma once
#include <optional>
#include <span>
#include <string>

#include "base/GameNamespace.h"

namespace hs::game {

// Prices of catalogue items, read from a table of decimal texts by item index.
class ItemPrices {
 public:
  ItemPrices() = delete;

  // The price of `index`; none when the index is outside the table or its entry is not a
  // decimal number of zero or more (a negative price would pay the player for an item).
  static std::optional<int> PriceOf(std::span<const std::string> table, int index);
  // The entry as shown on the price label; empty when PriceOf has none.
  static std::string PriceText(std::span<const std::string> table, int index);
};

}  // namespace hs::game
