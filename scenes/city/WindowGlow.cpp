#include "scenes/city/WindowGlow.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Material.h"
#include "platform/runtime/SceneManager.h"
#include "sky/SkyController.h"

namespace scenes {
namespace {

// The windows come on over the hour and a half after the lamps and go out around dawn.
constexpr float kEveningFrom = 17, kEveningTo = 18.5f;
constexpr float kMorningFrom = 5.5f, kMorningTo = 7;
constexpr float kWarmth[3] = {1.f, 0.78f, 0.45f};
constexpr float kStrength = 0.85f;

}  // namespace

HS_REGISTER(WindowGlow);

float WindowGlow::GlowAt(float hour) {
  if (hour >= kEveningTo || hour <= kMorningFrom) return 1;
  if (hour > kEveningFrom) return (hour - kEveningFrom) / (kEveningTo - kEveningFrom);
  if (hour < kMorningTo) return (kMorningTo - hour) / (kMorningTo - kMorningFrom);
  return 0;
}

void WindowGlow::Start() {
  if (!sky) sky = hs::FindObjectOfType<game::SkyController>(true);
}

void WindowGlow::LateUpdate() {
  if (!glass || !sky) return;
  const float glow = GlowAt(sky->timeline);
  // Only a visible step touches the material, which the renderer would upload again.
  if (std::fabs(glow - shown_) < 0.01f) return;
  shown_ = glow;
  const float s = glow * kStrength;
  glass->SetColor("_EmissionColor", {kWarmth[0] * s, kWarmth[1] * s, kWarmth[2] * s, 1});
}

void WindowGlow::Describe(hs::TypeBuilder<WindowGlow>& b) {
  b.Field("sky", &WindowGlow::sky);
  b.Property("glow", [](WindowGlow& g) { return std::max(g.shown_, 0.f); });
}

}  // namespace scenes
