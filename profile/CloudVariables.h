#pragma once
#include <string>
#include <vector>

#include "core/GameNamespace.h"
#include "platform/runtime/Registry.h"

namespace game {

// The in-memory cloud copy of the synchronised profile: static fields only.
class CloudVariables {
 public:
  static constexpr const char* kRecordName = "CloudVariables";

  static inline int Highscore = 0;
  // Slot Constants::level: level number; Constants::earnedAmount: money; Constants::skills: skill.
  static inline std::vector<int> ImportantValues{0, 0, 0};
  static inline std::string StandardUnlockedItems = "0";
  static inline std::string ProUnlockedItems = "-1";
  static inline std::string LegendaryUnlockedItems = "-2";
  static inline std::string EquipedItem = "0";
  // The nitro count as decimal text.
  static inline std::string NitroValue = "0";

  static void Describe(TypeBuilder<CloudVariables>& b);
};

}  // namespace game
