/*
 * Runs a repeating four-phase timer and publishes its state once a frame. Update advances the
 * clock first, which may step trafficFlag, and then turns that number into the four category flags
 * and raises the event, so listeners read the phase of the same frame. The flags and lists are
 * static and outlive a controller, which is why Start resets the cycle flags and empties the
 * lists.
 */
#include "traffic/TrafficController.h"

#include <string>

#include "base/Constants.h"
#include "platform/math/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Text.h"

namespace hs::game {

void TrafficController::Start() {
  trafficFlag = trafficType1;
  timeCyle = false;
  firstCyle = true;
  secondsCount = 0;
  cat1Gobj.clear();
  cat2Gobj.clear();
  cat3Gobj.clear();
  cat4Gobj.clear();
}

void TrafficController::Update() {
  TrafficCounter();
  TrafficSelector();
}

void TrafficController::TrafficCounter() {
  secondsCount += Time::deltaTime();
  // Shown before the limit test, so the frame of a phase change shows the whole number reached.
  if (time) time->SetText("Time: " + std::to_string(Mathf::RoundToInt(secondsCount)));
  if (secondsCount < Constants::trafficTimeLimt) {
    timeCyle = false;
    return;
  }
  // Time beyond the limit is dropped: the next phase starts from zero.
  secondsCount = 0;
  // Steps 1, 2, 3, 4 and back to 1; a number above 4 also wraps to 1.
  trafficFlag = trafficFlag >= trafficType4 ? trafficType1 : trafficFlag + 1;
  timeCyle = true;
  firstCyle = false;
}

void TrafficController::TrafficSelector() {
  // A number outside 1..4 leaves the previous category flags standing, yet the event still goes
  // out.
  if (trafficFlag >= trafficType1 && trafficFlag <= trafficType4) {
    cat1 = trafficFlag == trafficType1;
    cat2 = trafficFlag == trafficType2;
    cat3 = trafficFlag == trafficType3;
    cat4 = trafficFlag == trafficType4;
  }
  // Raised on ordinary frames too, so a listener interested only in a phase change has to test
  // timeCyle.
  OnTrafficCycleComplete.Raise(this, EventArgs::Empty);
}

std::vector<Ref<GameObject>>* TrafficController::CategoryList(int category) {
  switch (category) {
    case 1:
      return &cat1Gobj;
    case 2:
      return &cat2Gobj;
    case 3:
      return &cat3Gobj;
    case 4:
      return &cat4Gobj;
    default:
      return nullptr;
  }
}

void TrafficController::Describe(TypeBuilder<TrafficController>& b) {
  using T = TrafficController;
  b.Field("secondsCount", &T::secondsCount);
  b.Field("trafficFlag", &T::trafficFlag);
  b.Field("time", &T::time);
  b.Field("cat1", &cat1);
  b.Field("cat2", &cat2);
  b.Field("cat3", &cat3);
  b.Field("cat4", &cat4);
  b.Field("timeCyle", &timeCyle);
  b.Field("firstCyle", &firstCyle);
  b.Field("cat1Gobj", &cat1Gobj);
  b.Field("cat2Gobj", &cat2Gobj);
  b.Field("cat3Gobj", &cat3Gobj);
  b.Field("cat4Gobj", &cat4Gobj);
  b.EventField("OnTrafficCycleComplete", OnTrafficCycleComplete);
  b.Op("TrafficCounter", &T::TrafficCounter);
  b.Op("TrafficSelector", &T::TrafficSelector);
}

HS_REGISTER(TrafficController);

}  // namespace hs::game
