/*
 * Names the distance and direction of the nearest chasing police car, worked out anew in each
 * Update. Update first checks that a chase is possible, then Nearest picks among the running,
 * active cars, and its result drives the tag, the caption and the flashing colour. The direction
 * ignores height, while the distance includes it.
 */
#include "controller/PoliceAlert.h"

#include <cmath>

#include "law/IllegalRideDetection.h"
#include "law/PlayerHidingScript.h"
#include "law/PoliceCarController.h"
#include "platform/math/Color.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hs::game {

namespace {

constexpr Color kRedFace{0.75f, 0.08f, 0.08f, 0.92f};
constexpr Color kBlueFace{0.1f, 0.25f, 0.8f, 0.92f};
// Within this angle of the heading a car is ahead (or, reversed, behind).
constexpr float kAheadCosine = 0.7071f;

Vector3 Flat(const Vector3& v) { return Vector3(v.x, 0, v.z).normalized(); }

}  // namespace

std::string PoliceAlert::Where(const Vector3& forward, const Vector3& toCar) {
  const Vector3 f = Flat(forward), d = Flat(toCar);
  const float along = Vector3::Dot(f, d);
  // The cosine of 45 degrees splits the circle into four equal sectors. Heading (0, 0, 1), a car
  // at (3, 0, 4) gives 0.8 and is ahead; one at (4, 0, 3) gives 0.6 and falls through to the side
  // test, where 0.8 means right.
  if (along >= kAheadCosine) return "ahead";
  if (along <= -kAheadCosine) return "behind";
  // Left-handed with +Y up: the right of f is (f.z, 0, -f.x).
  const float right = d.x * f.z - d.z * f.x;
  return right >= 0 ? "on the right" : "on the left";
}

std::string PoliceAlert::Caption(float distance, const std::string& where) {
  return "POLICE " + std::to_string(static_cast<int>(std::lround(distance))) + " m " + where;
}

void PoliceAlert::Start() {
  if (policeCars.empty())
    for (PoliceCarController* car : FindObjectsOfType<PoliceCarController>(true)) policeCars.emplace_back(car);
  Show(false);
}

PoliceCarController* PoliceAlert::Nearest(const Vector3& from, float& distance) const {
  PoliceCarController* nearest = nullptr;
  for (const Ref<PoliceCarController>& car : policeCars) {
    // Tested on every call because the list is filled at start: a car that stops or goes inactive
    // drops out without being removed.
    if (!car || !car->isRuning || !car->gameObject()->activeInHierarchy()) continue;
    const float d = (car->transform()->position() - from).magnitude();
    // The distance passed in is not read until a first car is found, so its starting value does
    // not matter. On a tie the earlier car in the list stays.
    if (nearest && d >= distance) continue;
    nearest = car;
    distance = d;
  }
  return nearest;
}

void PoliceAlert::Update() {
  // A car chases only while there is a wanted level and the player is not hidden.
  const Transform* player = PoliceCarController::playerTrans;
  const bool chase = player && IllegalRideDetection::trafficCounter > 0 && !PlayerHidingScript::isPlayerHided;
  float distance = 0;
  PoliceCarController* car = chase ? Nearest(player->position(), distance) : nullptr;
  nearestDistance = car ? distance : -1;
  Show(car != nullptr);
  if (!car) return;
  clock_ += Time::deltaTime();
  if (alertLabel)
    alertLabel->SetText(Caption(distance, Where(player->forward(), car->transform()->position() - player->position())));
  // At 3 changes per second the face is red up to 0.33 s, blue up to 0.67 s, then red again.
  if (alertFace) alertFace->SetColor(static_cast<int>(std::floor(clock_ * kFlashRate)) % 2 == 0 ? kRedFace : kBlueFace);
}

void PoliceAlert::Show(bool shown) {
  // Update calls this each time, so the tag is switched only on a change. While hidden the clock
  // stays at 0, which starts the next alert in the red phase.
  if (alertTag && alertTag->activeSelf() != shown) alertTag->SetActive(shown);
  if (!shown) clock_ = 0;
}

void PoliceAlert::Describe(TypeBuilder<PoliceAlert>& b) {
  using P = PoliceAlert;
  b.Field("alertTag", &P::alertTag);
  b.Field("alertLabel", &P::alertLabel);
  b.Field("alertFace", &P::alertFace);
  b.Field("policeCars", &P::policeCars);
  b.Field("nearestDistance", &P::nearestDistance);
}

HS_REGISTER(PoliceAlert);

}  // namespace hs::game
