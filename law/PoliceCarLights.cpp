/*
 * Derives the lit colour from a clock that runs only while the car is sent out, and hands it to
 * Light, which swaps lamp materials only when the colour changes.
 */
#include "law/PoliceCarLights.h"

#include <cmath>

#include "law/PoliceCarController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Time.h"

namespace hs::game {

void PoliceCarLights::Update() {
  if (!car || !car->isRuning) {
    clock_ = 0;
    Light(0);
    return;
  }
  clock_ += Time::deltaTime();
  // At a flashRate of 6, a clock of 0.1 gives 0.6, floored to 0 and so red; 0.2 gives 1.2, floored
  // to 1 and so blue.
  Light(static_cast<int>(std::floor(clock_ * flashRate)) % 2 == 0 ? 1 : 2);
}

void PoliceCarLights::Light(int colour) {
  // litColour starts at 0, so the first call with 0 changes nothing and the lamps keep the
  // materials they came with.
  if (colour == litColour) return;
  litColour = colour;
  for (const Ref<MeshRenderer>& lamp : redLamps)
    if (lamp) lamp->SetMaterial(colour == 1 ? redLit : redDark);
  for (const Ref<MeshRenderer>& lamp : blueLamps)
    if (lamp) lamp->SetMaterial(colour == 2 ? blueLit : blueDark);
}

void PoliceCarLights::Describe(TypeBuilder<PoliceCarLights>& b) {
  using L = PoliceCarLights;
  b.Field("flashRate", &L::flashRate);
  b.Field("car", &L::car);
  b.Field("litColour", &L::litColour);
}

HS_REGISTER(PoliceCarLights);

}  // namespace hs::game
