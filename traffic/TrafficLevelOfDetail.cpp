/*
 * Switches distant cars to simplified driving and distant people to walking without avoidance,
 * measured from the main camera. Start fills the people list if it is empty and checks everything
 * once; after that Update checks one slice of each list per frame, with a separate cursor for
 * each. Both Visit overloads change an object only when its state has to differ, and keep the
 * running counts in step with those changes. Without a main camera nothing is checked and the
 * cursors stay put.
 */
#include "traffic/TrafficLevelOfDetail.h"

#include <algorithm>

#include "platform/nav/NavMeshAgent.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Scene.h"
#include "platform/services/carkit/CarController.h"
#include "traffic/PlayerNavigation.h"
#include "traffic/PlayerNavigationPedestrian.h"

namespace hs::game {

void TrafficLevelOfDetail::Start() {
  if (people.empty()) FindPeople();
  Vector3 viewer;
  if (ViewerPosition(viewer)) Refresh(viewer);
}

bool TrafficLevelOfDetail::ViewerPosition(Vector3& out) {
  const Camera* camera = Camera::main();
  if (!camera) return false;
  out = camera->transform()->position();
  return true;
}

void TrafficLevelOfDetail::FindPeople() {
  Scene* scene = gameObject()->scene();
  for (PlayerNavigationPedestrian* walker : scene->FindObjectsOfType<PlayerNavigationPedestrian>())
    if (auto* agent = walker->GetComponent<NavMeshAgent>()) people.emplace_back(agent);
  for (PlayerNavigation* wanderer : scene->FindObjectsOfType<PlayerNavigation>())
    if (auto* agent = wanderer->GetComponent<NavMeshAgent>()) people.emplace_back(agent);
}

template <class List>
void TrafficLevelOfDetail::VisitSlice(const List& list, size_t& next, const Vector3& viewer) {
  if (list.empty()) return;
  // At least one pass, since a framesPerPass of 0 would divide by zero below.
  const size_t passes = static_cast<size_t>(std::max(framesPerPass, 1));
  // Rounded up so that a pass never takes more than framesPerPass frames: 25 cars over 10 frames
  // give (25 + 9) / 10 = 3 a frame, and the ninth frame already wraps to the start.
  const size_t slice = (list.size() + passes - 1) / passes;
  for (size_t i = 0; i < slice; ++i, ++next) {
    // Tested before the access, because the cursor is kept between frames and may stand at the
    // end, or past it if the list has shrunk.
    if (next >= list.size()) next = 0;
    Visit(list[next], viewer);
  }
}

void TrafficLevelOfDetail::Update() {
  Vector3 viewer;
  if (!ViewerPosition(viewer)) return;
  VisitSlice(cars, next_, viewer);
  VisitSlice(people, nextPerson_, viewer);
}

void TrafficLevelOfDetail::Refresh(const Vector3& viewer) {
  for (const Ref<CarController>& car : cars) Visit(car, viewer);
  for (const Ref<NavMeshAgent>& person : people) Visit(person, viewer);
}

void TrafficLevelOfDetail::Visit(CarController* car, const Vector3& viewer) {
  if (!car) return;
  const float distance = Vector3::Distance(car->transform()->position(), viewer);
  const bool was = car->simplified();
  // Between the two distances a car keeps its mode, so it does not flip at the border.
  if (!was && distance > farDistance) car->SetSimplified(true);
  if (was && distance < nearDistance) car->SetSimplified(false);
  // The mode is read back from the car, so the count moves only if it really changed.
  if (car->simplified() != was) simplifiedCount += car->simplified() ? 1 : -1;
}

void TrafficLevelOfDetail::Visit(NavMeshAgent* person, const Vector3& viewer) {
  if (!person) return;
  const bool far = Vector3::Distance(person->transform()->position(), viewer) > avoidanceDistance;
  const bool was = person->obstacleAvoidanceType() == ObstacleAvoidanceType::NoObstacleAvoidance;
  // Already in the right state. A nearby person with some avoidance keeps its own quality level;
  // only one coming back from none is given HighQuality.
  if (far == was) return;
  person->SetObstacleAvoidanceType(far ? ObstacleAvoidanceType::NoObstacleAvoidance
                                       : ObstacleAvoidanceType::HighQuality);
  unavoidingCount += far ? 1 : -1;
}

void TrafficLevelOfDetail::Describe(TypeBuilder<TrafficLevelOfDetail>& b) {
  using T = TrafficLevelOfDetail;
  b.Field("cars", &T::cars);
  b.Field("people", &T::people);
  b.Field("avoidanceDistance", &T::avoidanceDistance);
  b.Field("nearDistance", &T::nearDistance);
  b.Field("farDistance", &T::farDistance);
  b.Field("framesPerPass", &T::framesPerPass);
  b.Field("simplifiedCount", &T::simplifiedCount);
  b.Field("unavoidingCount", &T::unavoidingCount);
}

HS_REGISTER(TrafficLevelOfDetail);

}  // namespace hs::game
