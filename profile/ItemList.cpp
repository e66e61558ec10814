/*
 * Edits and searches the joined index text directly, without turning entries back into integers.
 */
#include "profile/ItemList.h"

#include <algorithm>

namespace hs::game {
namespace {

constexpr char kSeparator = ',';

}  // namespace

std::string ItemList::Append(const std::string& list, int itemIndex) {
  const std::string entry = std::to_string(itemIndex);
  return list.empty() ? entry : list + kSeparator + entry;
}

bool ItemList::Contains(const std::string& list, int itemIndex) {
  const std::string entry = std::to_string(itemIndex);
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find(kSeparator, start);
    if (end == std::string::npos) end = list.size();
    // Whole entries are compared, not substrings: in "0,14" index 4 is compared with "0" and "14"
    // and is not found.
    if (list.compare(start, end - start, entry) == 0) return true;
    start = end + 1;
  }
  return false;
}

int ItemList::Count(const std::string& list) {
  if (list.empty()) return 0;
  return 1 + static_cast<int>(std::count(list.begin(), list.end(), kSeparator));
}

}  // namespace hs::game
