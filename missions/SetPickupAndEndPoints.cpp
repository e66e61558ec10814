#include "missions/SetPickupAndEndPoints.h"

namespace game {

void SetPickupAndEndPoints::Describe(TypeBuilder<SetPickupAndEndPoints>& b) {
  b.Field("missionStatus", &missionStatus);
}

HS_REGISTER(SetPickupAndEndPoints);

}  // namespace game
