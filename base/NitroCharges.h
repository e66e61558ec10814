#pragma once
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// The one writer of the stored nitro count (the int under Constants::nitroKey). Every change goes
// through Set or Spend, which store the count, save the store and then raise
// OnNitroChargesChanged; the cloud copy's text and the on-screen texts are copies made from Text().
class NitroCharges {
 public:
  static constexpr const char* kRecordName = "NitroCharges";
  // The most charges the bike shop sells up to.
  static constexpr int kMaximum = 5;

  // Raised after every Set and every Spend that took a charge, with the new count.
  static inline Event<void(int count)> OnNitroChargesChanged;

  // The stored count, read within 0..kMaximum (a damaged or edited store may hold any number);
  // 0 when nothing is stored.
  static int Count();
  // The stored count as decimal text, the form of the cloud copy and of the displays.
  static std::string Text();
  // Whether a count is stored at all.
  static bool IsStored();
  // Stores the count, within 0..kMaximum, and saves the store.
  static void Set(int count);
  // Takes one charge off the store when it holds one; false when it holds none.
  static bool Spend();

  static void Describe(TypeBuilder<NitroCharges>& b);
};

}  // namespace hs::game
