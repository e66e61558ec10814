/*
 * Describes the failure record's four fields to the registry by name.
 */
#include "props/CustomEventArgs.h"

namespace hs::game {

void CustomEventArgs::Describe(TypeBuilder<CustomEventArgs>& b) {
  using T = CustomEventArgs;
  b.Field("reason", &T::reason);
  b.Field("offRoadStatus", &T::offRoadStatus);
  b.Field("policeCaughtStatus", &T::policeCaughtStatus);
  b.Field("timiLimitStatus", &T::timiLimitStatus);
}

// The pointer exists for its initializer, which registers the type during static initialization.
static const TypeInfo* const registeredCustomEventArgs [[maybe_unused]] =
    Registry::Record<CustomEventArgs>(CustomEventArgs::kRecordName);

}  // namespace hs::game
