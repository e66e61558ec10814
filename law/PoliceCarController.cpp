#include "law/PoliceCarController.h"

namespace game {

void PoliceCarController::Describe(TypeBuilder<PoliceCarController>& b) {
  b.EventField("OnPoliceCaught", OnPoliceCaught);
  b.Field("playerTrans", &playerTrans);
  b.Field("isMissionAborted", &isMissionAborted);
}

HS_REGISTER(PoliceCarController);

}  // namespace game
