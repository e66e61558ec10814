/*
 * Collects the sun, ambient and local lights for one view and hands the local ones to the ground
 * grid. Gather reads them from the scene, while GatherSteady sets fixed values; both replace the
 * whole set and raise generation_.
 */
#include "app/desktop/LightSet.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/Frustum.h"
#include "platform/math/Mathf.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace hs {
namespace {

Vector3 Rgb(Color c, float scale) { return {c.r * scale, c.g * scale, c.b * scale}; }

bool Shines(const Light* l) { return l && l->isActiveAndEnabled() && l->intensity() > 0; }

}  // namespace

float LightSet::ShadingIntensity(float intensity) {
  // The curve meets the straight part at 1, as log2(1) is 0; 4 becomes 1.5 and 300 about 3.06.
  return intensity <= 1 ? intensity : 1 + 0.25f * std::log2(intensity);
}

const Light* LightSet::FindSun() {
  // A chosen sun wins even at zero intensity, in which case Gather reports no sun rather than
  // trying another light.
  if (const Light* sun = RenderSettings::sun.get(); sun && sun->isActiveAndEnabled()) return sun;
  const Light* best = nullptr;
  for (const Light* l : Light::enabledLights())
    if (l->type() == LightType::Directional && (!best || l->intensity() > best->intensity())) best = l;
  return best;
}

void LightSet::Gather(Vector3 cameraPosition, const Frustum& frustum) {
  ++generation_;
  const Light* sun = FindSun();
  hasSun_ = Shines(sun);
  sunToward_ = sun ? -sun->transform()->forward() : Vector3::up;
  sunColor_ = hasSun_ ? Rgb(sun->color(), ShadingIntensity(sun->intensity())) : Vector3();
  GatherAmbient();
  GatherLocal(cameraPosition, frustum);
}

void LightSet::GatherSteady() {
  ++generation_;
  hasSun_ = true;
  sunToward_ = Vector3(0.25f, 0.9f, 0.35f).normalized();
  sunColor_ = {0.78f, 0.77f, 0.72f};
  ambient_[0] = {0.5f, 0.52f, 0.56f};
  ambient_[1] = {0.42f, 0.43f, 0.44f};
  ambient_[2] = {0.3f, 0.29f, 0.27f};
  candidates_.clear();
  locals_.clear();
  sources_.clear();
  // Building from an empty list drops cells that would still point into the cleared locals_.
  cells_.Build(sources_);
}

void LightSet::GatherAmbient() {
  const float k = RenderSettings::ambientIntensity;
  if (RenderSettings::ambientMode == AmbientMode::Flat) {
    ambient_[0] = ambient_[1] = ambient_[2] = Rgb(RenderSettings::ambientLight, k);
    return;
  }
  ambient_[0] = Rgb(RenderSettings::ambientSkyColor, k);
  ambient_[1] = Rgb(RenderSettings::ambientEquatorColor, k);
  ambient_[2] = Rgb(RenderSettings::ambientGroundColor, k);
}

void LightSet::GatherLocal(Vector3 cameraPosition, const Frustum& frustum) {
  candidates_.clear();
  for (const Light* l : Light::enabledLights()) {
    // Skipping a zero range also keeps the division for inverseRange below defined.
    if (l->type() == LightType::Directional || l->intensity() <= 0 || l->range() <= 0) continue;
    const Vector3 p = l->transform()->position();
    if (!frustum.IntersectsSphere(p, l->range())) continue;
    // Ranks by distance to the edge of the light's reach, negative when the camera is inside it:
    // 30 m away with range 25 gives 5 and beats 10 m away with range 2, which gives 8.
    candidates_.emplace_back(Vector3::Distance(p, cameraPosition) - l->range(), l);
  }
  const size_t keep = std::min(candidates_.size(), static_cast<size_t>(kMaxLocal));
  std::partial_sort(candidates_.begin(), candidates_.begin() + static_cast<std::ptrdiff_t>(keep), candidates_.end(),
                    [](const auto& a, const auto& b) { return a.first < b.first; });
  locals_.clear();
  sources_.clear();
  for (size_t i = 0; i < keep; ++i) {
    const Light* l = candidates_[i].second;
    Local out;
    out.position = l->transform()->position();
    out.inverseRange = 1 / l->range();
    out.direction = l->transform()->forward();
    // Point lights keep -2, which is below any cosine.
    if (l->type() == LightType::Spot) out.cosHalfAngle = std::cos(l->spotAngle() * 0.5f * Mathf::Deg2Rad);
    out.color = Rgb(l->color(), ShadingIntensity(l->intensity()));
    locals_.push_back(out);
    // Pushed in step with locals_, since the grid's light index i + 1 must name locals_[i].
    sources_.push_back({out.position, l->range(), std::max({out.color.x, out.color.y, out.color.z})});
  }
  cells_.Build(sources_);
}

}  // namespace hs
