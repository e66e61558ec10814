/*
 * Switches a lamp by the sky's clock and breaks it when a vehicle hits it. Start finds the sky and
 * the tagged lights, Update watches two half-hour windows and calls Switch on a change, and
 * OnCollisionEnter disables the lamp's own lights, which Switch does not enable again.
 */
#include "sky/StreetLightController.h"

#include "platform/physics/Collision.h"
#include "platform/render/Light.h"
#include "platform/runtime/GameObject.h"
#include "sky/SkyController.h"

namespace hs::game {
namespace {

// Both bounds of each window are open: at exactly 17 or 7.5 nothing switches.
constexpr float kEveningFrom = 17, kEveningTo = 17.5f;
constexpr float kMorningFrom = 7, kMorningTo = 7.5f;

Light* LightOn(const Ref<GameObject>& object) { return object ? object->GetComponent<Light>() : nullptr; }

void SetIntensity(const Ref<GameObject>& object, float intensity) {
  if (Light* light = LightOn(object)) light->SetIntensity(intensity);
}

void PutOut(const Ref<GameObject>& object) {
  if (Light* light = LightOn(object)) {
    // Zero intensity alone would last only until the next evening, when Switch raises it; the
    // disabled light stays dark.
    light->SetIntensity(0);
    light->SetEnabled(false);
  }
}

}  // namespace

void StreetLightController::Start() {
  // Without a tagged object the reference keeps what was assigned before; while it is null, Update
  // does nothing.
  if (GameObject* sky = GameObject::FindWithTag("SkyController")) skyController = sky->GetComponent<SkyController>();
  experimentLight.clear();
  for (GameObject* o : GameObject::FindGameObjectsWithTag("ExperimentLight")) experimentLight.emplace_back(o);
}

void StreetLightController::Update() {
  if (!skyController) return;
  const float t = skyController->timeline;
  // The day flag limits each window to one switch: at 17.2 with day false the lamps go on and day
  // turns true, so the window's later frames change nothing.
  if (t > kEveningFrom && t < kEveningTo && !day)
    Switch(true);
  else if (t > kMorningFrom && t < kMorningTo && day)
    Switch(false);
}

void StreetLightController::Switch(bool on) {
  day = on;
  SetIntensity(SpotLight, on ? kSpotOn : 0);
  SetIntensity(PointLight, on ? kPointOn : 0);
  for (const Ref<GameObject>& o : experimentLight)
    if (o) o->SetActive(on);
}

// A broken lamp keeps its lights disabled; later evenings set their intensities only.
void StreetLightController::OnCollisionEnter(const Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("Vehicle")) return;
  PutOut(SpotLight);
  PutOut(PointLight);
}

void StreetLightController::Describe(TypeBuilder<StreetLightController>& b) {
  using T = StreetLightController;
  b.Field("SpotLight", &T::SpotLight);
  b.Field("PointLight", &T::PointLight);
  b.Field("experimentLight", &T::experimentLight);
  b.Field("skyController", &T::skyController);
  b.Field("day", &T::day);
}

HS_REGISTER(StreetLightController);

}  // namespace hs::game
