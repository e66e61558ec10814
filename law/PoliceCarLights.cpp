/*
 * Turns the car's chase flag and a running clock into a colour code each frame, and touches
 * materials and glow only when that code changes.
 */
#include "law/PoliceCarLights.h"

#include <cmath>

#include "law/PoliceCarController.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Time.h"

namespace hs::game {

namespace {
constexpr Color kRedGlow{1, 0.12f, 0.1f, 1};
constexpr Color kBlueGlow{0.2f, 0.4f, 1, 1};
}  // namespace

void PoliceCarLights::Update() {
  if (!car || !car->isRuning) {
    clock_ = 0;
    LightUp(0);
    return;
  }
  clock_ += Time::deltaTime();
  // At flashRate 6, a clock of 0.2 s gives floor(1.2) = 1, odd, so blue.
  LightUp(static_cast<int>(std::floor(clock_ * flashRate)) % 2 == 0 ? 1 : 2);
}

void PoliceCarLights::LightUp(int colour) {
  // litColour starts at 0, so lamps and glow keep their initial state until the first chase.
  if (colour == litColour) return;
  litColour = colour;
  for (const Ref<MeshRenderer>& lamp : redLamps)
    if (lamp) lamp->SetMaterial(colour == 1 ? redLit : redDark);
  for (const Ref<MeshRenderer>& lamp : blueLamps)
    if (lamp) lamp->SetMaterial(colour == 2 ? blueLit : blueDark);
  if (!glow) return;
  glow->SetEnabled(colour != 0);
  // Code 0 also sets blue here, unseen because the light is disabled.
  glow->SetColor(colour == 1 ? kRedGlow : kBlueGlow);
}

void PoliceCarLights::Describe(TypeBuilder<PoliceCarLights>& b) {
  using L = PoliceCarLights;
  b.Field("flashRate", &L::flashRate);
  b.Field("car", &L::car);
  b.Field("litColour", &L::litColour);
  b.Field("glow", &L::glow);
}

HS_REGISTER(PoliceCarLights);

}  // namespace hs::game
