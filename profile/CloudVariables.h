#pragma once
#include <string>
#include <vector>

#include "base/GameNamespace.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// The in-memory cloud copy of the synchronised profile: static fields only.
class CloudVariables {
 public:
  static constexpr const char* kRecordName = "CloudVariables";

  // The high-score trio's best score.
  static inline int Highscore = 0;
  // Slot Constants::level: level number; Constants::earnedAmount: money; Constants::skills:
  // skill. Replaced as a whole by every profile text read, so as long as that text's array
  // (three entries or more).
  static inline std::vector<int> ImportantValues{0, 0, 0};
  // The unlocked standard paint items as an item list (see ItemList).
  static inline std::string StandardUnlockedItems = "0";
  // Not used: the pro and legendary lists are neither stored nor synchronised.
  static inline std::string ProUnlockedItems = "-1";
  static inline std::string LegendaryUnlockedItems = "-2";
  // The index of the equipped standard paint item.
  static inline std::string EquipedItem = "0";
  // The nitro count as decimal text.
  static inline std::string NitroValue = "0";

  static void Describe(TypeBuilder<CloudVariables>& b);
};

}  // namespace hs::game
