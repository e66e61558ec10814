/*
 * Polls three lights and swaps a lamp's glass material only when its light starts or stops
 * shining.
 */
#include "scenes/city/LampGlow.h"

#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Accessibility.h"

namespace scenes {

HS_REGISTER(LampGlow);

void LampGlow::Start() {
  // Forced once, because `shown` starts false and LateUpdate would never give an unlit lamp its
  // dark material.
  for (Lamp& lamp : lamps) Show(lamp, false);
}

void LampGlow::LateUpdate() {
  for (Lamp& lamp : lamps) {
    const bool lit = lamp.light && lamp.light->intensity() > 0;
    if (lit != lamp.shown) Show(lamp, lit);
    // Tested apart from the glass, so switching the symbols on reaches a lamp already lit.
    const bool symbol = lit && hs::Accessibility::colourSymbols();
    if (lamp.symbol && lamp.symbol->activeSelf() != symbol) lamp.symbol->SetActive(symbol);
  }
}

void LampGlow::Show(Lamp& lamp, bool lit) {
  lamp.shown = lit;
  if (lamp.glass) lamp.glass->SetMaterial(lit ? lamp.lit : lamp.dark);
}

void LampGlow::Describe(hs::TypeBuilder<LampGlow>& b) {
  b.Property("red", [](LampGlow& g) { return g.lamps[0].shown; });
  b.Property("yellow", [](LampGlow& g) { return g.lamps[1].shown; });
  b.Property("green", [](LampGlow& g) { return g.lamps[2].shown; });
}

}  // namespace scenes
