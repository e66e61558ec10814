#include "minimap/MinimapCameraMover.h"

namespace game {

void MinimapCameraMover::Describe(TypeBuilder<MinimapCameraMover>& b) {
  b.Field("targetPlayer", &MinimapCameraMover::targetPlayer);
}

HS_REGISTER(MinimapCameraMover);

}  // namespace game
