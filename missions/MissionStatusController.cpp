#include "missions/MissionStatusController.h"

namespace game {

void MissionStatusController::Describe(TypeBuilder<MissionStatusController>& b) {
  b.EventField("OnMissionStartEvent", OnMissionStartEvent);
  b.EventField("OnMissionCompleteEvent", OnMissionCompleteEvent);
}

HS_REGISTER(MissionStatusController);

}  // namespace game
