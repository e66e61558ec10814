/*
 * Looks up an item's price by index in a table of texts; PriceText returns an entry only when
 * PriceOf accepts it.
 */
#include "shops/ItemPrices.h"

#include <charconv>

namespace hs::game {

std::optional<int> ItemPrices::PriceOf(std::span<const std::string> table, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return std::nullopt;
  const std::string& text = table[static_cast<std::size_t>(index)];
  int price = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, price);
  // The whole entry must be a number: "500" passes, "50x" and an empty entry do not.
  if (text.empty() || error != std::errc() || last != end || price < 0) return std::nullopt;
  return price;
}

std::string ItemPrices::PriceText(std::span<const std::string> table, int index) {
  if (!PriceOf(table, index)) return {};
  return table[static_cast<std::size_t>(index)];
}

}  // namespace hs::game
