/*
 * Publishes the maximum-crash event by name and registers the crash component.
 */
#include "core/CrashAndReward.h"

namespace game {

void CrashAndReward::Describe(TypeBuilder<CrashAndReward>& b) {
  b.EventField("OnPlayerMaximumCrashedEvent", OnPlayerMaximumCrashedEvent);
}

HS_REGISTER(CrashAndReward);

}  // namespace game
