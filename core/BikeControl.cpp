/*
 * Publishes the bike control's nitro event and some state fields by name and registers the
 * component.
 */
#include "core/BikeControl.h"

namespace game {

void BikeControl::Describe(TypeBuilder<BikeControl>& b) {
  b.EventField("OnNitroUse", OnNitroUse);
  b.Field("iscrash", &iscrash);
  b.Field("firstTime", &firstTime);
  b.Field("activeControl", &BikeControl::activeControl);
}

HS_REGISTER(BikeControl);

}  // namespace game
