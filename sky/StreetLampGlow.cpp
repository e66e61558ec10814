/*
 * Compares the light's state with the one last shown and swaps the glass material only on a
 * change; the initial -1 forces a first swap.
 */
#include "sky/StreetLampGlow.h"

namespace hs::game {

void StreetLampGlow::LateUpdate() {
  if (!glass) return;
  const int on = light && light->isActiveAndEnabled() && light->intensity() > 0 ? 1 : 0;
  if (on == shown_) return;
  shown_ = on;
  glass->SetMaterial(on ? lit : dark);
}

void StreetLampGlow::Describe(TypeBuilder<StreetLampGlow>& b) {
  using T = StreetLampGlow;
  b.Field("light", &T::light);
  b.Field("glass", &T::glass);
  b.Property("lit", [](T& g) { return g.shown_ == 1; });
}

HS_REGISTER(StreetLampGlow);

}  // namespace hs::game
