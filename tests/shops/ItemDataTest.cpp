/*
 * Checks how item button names and price entries are read from text: each call gets a string or a
 * table and gives a value or an empty result, with no scene or stored state involved.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "shops/ItemButtonName.h"
#include "shops/ItemPrices.h"

namespace hs::game::test {
namespace {

TEST(ItemButtonNameTest, ReadsTheDisplayNameAndTheIndex) {
  struct Case {
    const char* name;
    const char* display;
    // An empty optional means "no index", which must stay distinct from 0, a valid one.
    // 99999999999 is refused because it exceeds the 2147483647 that a 32-bit int can hold.
    std::optional<int> index;
  };
  const Case cases[] = {
      {"Pizza Red_0", "Pizza Red", 0},
      {"Gold Rush_9", "Gold Rush", 9},
      {"Odd_12_x", "Odd", 12},  // only part 1 is the index
      {"NoIndex", "NoIndex", std::nullopt},
      {"Trailing_", "Trailing", std::nullopt},
      {"Minus_-1", "Minus", std::nullopt},
      {"Spaced_ 3", "Spaced", std::nullopt},
      {"Word_three", "Word", std::nullopt},
      {"Huge_99999999999", "Huge", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ItemButtonName::DisplayName(c.name), c.display);
    EXPECT_EQ(ItemButtonName::Index(c.name), c.index);
  }
  EXPECT_TRUE(ItemButtonName::AnyPartEquals("Red_3", "3"));
  // Parts are compared as text, so equal numbers written differently do not match.
  EXPECT_FALSE(ItemButtonName::AnyPartEquals("Red_3", "03"));
  // Empty text still gives one part, so the first part can be read without a check.
  EXPECT_EQ(ItemButtonName::Split("", ',').size(), 1u);
}

TEST(ItemPricesTest, RefusesEntriesThatAreNotPrices) {
  const std::array<std::string, 6> table = {"500", "-500", "abc", "", "12x", "0"};
  EXPECT_EQ(ItemPrices::PriceOf(table, 0), 500);
  // A price of 0 is valid and differs from a refused entry.
  EXPECT_EQ(ItemPrices::PriceOf(table, 5), 0);
  // Index 6 is one past the end and -1 lies before the start. "12x" at index 4 is refused although
  // it begins with digits.
  for (int index : {1, 2, 3, 4, 6, -1}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(ItemPrices::PriceOf(table, index), std::nullopt);
    EXPECT_EQ(ItemPrices::PriceText(table, index), "");
  }
  EXPECT_EQ(ItemPrices::PriceText(table, 0), "500");
}

}  // namespace
}  // namespace hs::game::test
