#include "missions/TimeController.h"

namespace game {

void TimeController::Describe(TypeBuilder<TimeController>& b) {
  b.EventField("OnTimeLimitExceed", OnTimeLimitExceed);
  b.Field("timeLeft", &timeLeft);
  b.Field("isTimeExcede", &isTimeExcede);
}

HS_REGISTER(TimeController);

}  // namespace game
