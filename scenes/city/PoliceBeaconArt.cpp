#include "scenes/city/PoliceBeaconArt.h"

#include "law/PoliceCarLights.h"
#include "platform/render/Light.h"
#include "platform/runtime/GameObject.h"

namespace scenes {
namespace {

// The bar's lamps, grown from their built size so that they read from a block away.
const hs::Vector3 kLampScale{0.85f, 0.3f, 0.5f};
constexpr float kLampHeight = 1.62f;
constexpr float kGlowHeight = 2.4f;

void Grow(hs::GameObject* car, const char* name) {
  hs::Transform* lamp = car->transform()->Find(name);
  if (!lamp) return;
  const hs::Vector3 at = lamp->localPosition();
  lamp->SetLocalPosition({at.x, kLampHeight, at.z});
  lamp->SetLocalScale(kLampScale);
}

}  // namespace

void PoliceBeaconArt::Add(hs::GameObject* car) {
  auto* lights = car->GetComponent<game::PoliceCarLights>();
  if (!lights) return;
  Grow(car, "LightBarRed");
  Grow(car, "LightBarBlue");
  hs::GameObject* glow = hs::GameObject::Create("LightBarGlow", car->transform());
  glow->transform()->SetLocalPosition({0, kGlowHeight, -0.2f});
  auto* light = glow->AddComponent<hs::Light>();
  light->SetType(hs::LightType::Point);
  light->SetRange(kGlowRange);
  light->SetIntensity(kGlowIntensity);
  // Dark while the car is parked; the light bar switches it on with the lamps.
  light->SetEnabled(false);
  lights->glow = light;
}

}  // namespace scenes
