#include "law/IllegalRideDetection.h"

namespace game {

void IllegalRideDetection::Describe(TypeBuilder<IllegalRideDetection>& b) {
  b.EventField("OnOffRoadMissionFailed", OnOffRoadMissionFailed);
  b.EventField("OnTrafficCounterIncrement", OnTrafficCounterIncrement);
  b.Field("trafficCounter", &trafficCounter);
  b.Field("offRoadNotFinned", &offRoadNotFinned);
}

HS_REGISTER(IllegalRideDetection);

}  // namespace game
