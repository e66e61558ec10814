/*
 * Publishes the static profile fields to the registry under their own names.
 */
#include "profile/CloudVariables.h"

namespace hs::game {

void CloudVariables::Describe(TypeBuilder<CloudVariables>& b) {
  b.Field("Highscore", &Highscore);
  b.Field("ImportantValues", &ImportantValues);
  b.Field("StandardUnlockedItems", &StandardUnlockedItems);
  b.Field("ProUnlockedItems", &ProUnlockedItems);
  b.Field("LegendaryUnlockedItems", &LegendaryUnlockedItems);
  b.Field("EquipedItem", &EquipedItem);
  b.Field("NitroValue", &NitroValue);
}

// The record is registered while this static is initialised; the variable itself is never read,
// hence the attribute.
static const TypeInfo* const registeredCloudVariables [[maybe_unused]] =
    Registry::Record<CloudVariables>(CloudVariables::kRecordName);

}  // namespace hs::game
