/*
 * Keeps the nitro count in Prefs alone, with no copy in memory, so each read goes back to the
 * store and is clamped again.
 */
#include "base/NitroCharges.h"

#include <algorithm>

#include "base/Constants.h"
#include "platform/store/Prefs.h"

namespace hs::game {

int NitroCharges::Count() { return std::clamp(Prefs::GetInt(Constants::nitroKey, 0), 0, kMaximum); }

std::string NitroCharges::Text() { return std::to_string(Count()); }

bool NitroCharges::IsStored() { return Prefs::HasKey(Constants::nitroKey); }

void NitroCharges::Set(int count) {
  // Clamping first gives the store and the listeners the same number: Set(9) stores and raises 5.
  count = std::clamp(count, 0, kMaximum);
  Prefs::SetInt(Constants::nitroKey, count);
  // On disk at once: a city without a profile keeper has no later save to rely on.
  Prefs::Save();
  OnNitroChargesChanged.Raise(count);
}

bool NitroCharges::Spend() {
  // Starts from the clamped count, so a stored 9 is spent as 5 and leaves 4.
  const int count = Count();
  if (count <= 0) return false;
  Set(count - 1);
  return true;
}

void NitroCharges::Describe(TypeBuilder<NitroCharges>& b) {
  b.EventField("OnNitroChargesChanged", OnNitroChargesChanged);
  b.Op("Count", &Count);
  b.Op("Set", &Set);
  b.Op("Spend", &Spend);
}

static const TypeInfo* const registeredNitroCharges [[maybe_unused]] =
    Registry::Record<NitroCharges>(NitroCharges::kRecordName);

}  // namespace hs::game
