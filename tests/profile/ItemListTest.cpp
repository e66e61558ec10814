/*
 * Checks item lists kept as comma-separated text: new items go at the end unsorted, and the first
 * gets no comma.
 */
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "profile/ItemList.h"

namespace hs::game {
namespace {

TEST(ItemListTest, KeepsUnlockOrderAndComparesWholeEntries) {
  EXPECT_EQ(ItemList::Append(ItemList::Append("0", 4), 2), "0,4,2");
  EXPECT_EQ(ItemList::Append("", 3), "3");
  // "0,14" must not contain 4, which a plain substring search would find.
  const std::tuple<const char*, int, bool> contains[] = {
      {"0,4,2", 4, true}, {"0,4,2", 2, true}, {"0,4,2", 1, false},
      {"0,14", 4, false}, {"0,14", 14, true}, {"", 0, false},
  };
  for (const auto& [list, item, expected] : contains)
    EXPECT_EQ(ItemList::Contains(list, item), expected) << list << " " << item;
  const std::pair<const char*, int> counts[] = {{"", 0}, {"0", 1}, {"0,4,2", 3}};
  for (const auto& [list, expected] : counts) EXPECT_EQ(ItemList::Count(list), expected) << list;
}

}  // namespace
}  // namespace hs::game
