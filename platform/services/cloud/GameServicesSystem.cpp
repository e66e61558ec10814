#include "platform/services/cloud/GameServicesSystem.h"

#include "platform/services/cloud/GameServices.h"

namespace hs {

void GameServicesSystem::BeginFrame() { services_.DeliverDue(); }

// The callbacks were given by the scene's behaviours; calling them after the scene is gone
// would reach destroyed objects.
void GameServicesSystem::SceneUnloading(Scene&) { services_.DropPending(); }

}  // namespace hs
