#include "traffic/TrafficLevelOfDetail.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/services/carkit/CarController.h"

namespace game {

void TrafficLevelOfDetail::Start() {
  Vector3 viewer;
  if (ViewerPosition(viewer)) Refresh(viewer);
}

bool TrafficLevelOfDetail::ViewerPosition(Vector3& out) {
  const Camera* camera = Camera::main();
  if (!camera) return false;
  out = camera->transform()->position();
  return true;
}

void TrafficLevelOfDetail::Update() {
  Vector3 viewer;
  if (cars.empty() || !ViewerPosition(viewer)) return;
  const size_t slice = (cars.size() + static_cast<size_t>(std::max(framesPerPass, 1)) - 1) /
                       static_cast<size_t>(std::max(framesPerPass, 1));
  for (size_t i = 0; i < slice; ++i, ++next_) {
    if (next_ >= cars.size()) next_ = 0;
    Visit(cars[next_], viewer);
  }
}

void TrafficLevelOfDetail::Refresh(const Vector3& viewer) {
  for (const Ref<CarController>& car : cars) Visit(car, viewer);
}

void TrafficLevelOfDetail::Visit(CarController* car, const Vector3& viewer) {
  if (!car) return;
  const float distance = Vector3::Distance(car->transform()->position(), viewer);
  const bool was = car->simplified();
  // Between the two distances a car keeps its mode, so it does not flip at the border.
  if (!was && distance > farDistance) car->SetSimplified(true);
  if (was && distance < nearDistance) car->SetSimplified(false);
  if (car->simplified() != was) simplifiedCount += car->simplified() ? 1 : -1;
}

void TrafficLevelOfDetail::Describe(TypeBuilder<TrafficLevelOfDetail>& b) {
  using T = TrafficLevelOfDetail;
  b.Field("cars", &T::cars);
  b.Field("nearDistance", &T::nearDistance);
  b.Field("farDistance", &T::farDistance);
  b.Field("framesPerPass", &T::framesPerPass);
  b.Field("simplifiedCount", &T::simplifiedCount);
}

HS_REGISTER(TrafficLevelOfDetail);

}  // namespace game
