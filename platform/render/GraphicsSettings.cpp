/*
 * Holds the player's graphics choices as shared static values and maps a quality choice to the
 * renderer costs it stands for. Load starts from the defaults, then replaces each with its stored
 * preference, passing the quality through Parse and the scale through SnapScale. Save writes the
 * current values back under the same keys. Describe exposes the fields and the Load, Save and
 * Reset operations to the registry.
 */
#include "platform/render/GraphicsSettings.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/store/Prefs.h"

namespace hs {
namespace {

// Order must match GraphicsQuality: Name indexes this list by enum value and Parse turns a
// position back into one, so "high" at index 2 is High. The words are also what Save stores.
constexpr const char* kNames[] = {"low", "medium", "high", "auto"};
constexpr const char* kQualityKey = "graphicsQuality";
constexpr const char* kScaleKey = "graphicsRenderScale";
constexpr const char* kFrameRateKey = "graphicsFrameRate";
constexpr const char* kFullscreenKey = "graphicsFullscreen";
constexpr const char* kVsyncKey = "graphicsVsync";

}  // namespace

GraphicsQuality GraphicsSettings::quality = GraphicsQuality::High;
float GraphicsSettings::renderScale = 1;
bool GraphicsSettings::showFrameRate = false;
bool GraphicsSettings::fullscreen = false;
bool GraphicsSettings::vsync = true;

QualityLevel GraphicsSettings::Level(GraphicsQuality q) {
  QualityLevel level;
  switch (q) {
    // High is the QualityLevel defaults unchanged, so editing those defaults changes this level.
    case GraphicsQuality::High:
      return level;
    case GraphicsQuality::Medium:
      level.shadowMapSize = 512;
      level.skyTexture = true;
      level.minimapInterval = 2;
      level.drawDistance = 400;
      return level;
    case GraphicsQuality::Low:
    case GraphicsQuality::Auto:
      level.shadowMapSize = 0;
      level.skyTexture = true;
      level.minimapInterval = 4;
      level.lampPools = q == GraphicsQuality::Auto;
      level.vertexLighting = true;
      level.drawDistance = 300;
      return level;
  }
  return level;
}

const char* GraphicsSettings::Name(GraphicsQuality q) { return kNames[static_cast<int>(q)]; }

// The match is exact and case-sensitive; on failure *q keeps its old value.
bool GraphicsSettings::Parse(const std::string& text, GraphicsQuality* q) {
  const auto it = std::find(std::begin(kNames), std::end(kNames), text);
  if (it == std::end(kNames)) return false;
  *q = static_cast<GraphicsQuality>(it - std::begin(kNames));
  return true;
}

float GraphicsSettings::SnapScale(float scale) {
  // A NaN would pass through the clamp below, so non-finite input becomes full scale here.
  if (!std::isfinite(scale)) return kMaxScale;
  // Steps are counted from kMinScale: 0.73 is 2.3 steps up, rounds to 2 and gives 0.7.
  const float stepped = kMinScale + std::round((scale - kMinScale) / kScaleStep) * kScaleStep;
  return std::clamp(stepped, kMinScale, kMaxScale);
}

void GraphicsSettings::Load() {
  // Must come first: the reads below pass the current values as their fallbacks.
  Reset();
  const std::string name = Prefs::GetString(kQualityKey, Name(quality));
  if (!Parse(name, &quality)) quality = GraphicsQuality::High;
  renderScale = SnapScale(Prefs::GetFloat(kScaleKey, renderScale));
  showFrameRate = Prefs::GetInt(kFrameRateKey, showFrameRate ? 1 : 0) != 0;
  fullscreen = Prefs::GetInt(kFullscreenKey, fullscreen ? 1 : 0) != 0;
  vsync = Prefs::GetInt(kVsyncKey, vsync ? 1 : 0) != 0;
}

void GraphicsSettings::Save() {
  Prefs::SetString(kQualityKey, Name(quality));
  // Stored as it stands; snapping happens when Load reads it.
  Prefs::SetFloat(kScaleKey, renderScale);
  Prefs::SetInt(kFrameRateKey, showFrameRate ? 1 : 0);
  Prefs::SetInt(kFullscreenKey, fullscreen ? 1 : 0);
  Prefs::SetInt(kVsyncKey, vsync ? 1 : 0);
  Prefs::Save();
}

void GraphicsSettings::Describe(TypeBuilder<GraphicsSettings>& b) {
  b.Field("quality", &GraphicsSettings::quality);
  b.Field("renderScale", &GraphicsSettings::renderScale);
  b.Field("showFrameRate", &GraphicsSettings::showFrameRate);
  b.Field("fullscreen", &GraphicsSettings::fullscreen);
  b.Field("vsync", &GraphicsSettings::vsync);
  b.Op("Load", &GraphicsSettings::Load);
  b.Op("Save", &GraphicsSettings::Save);
  b.Op("Reset", &GraphicsSettings::Reset);
}

void GraphicsSettings::Reset() {
  quality = GraphicsQuality::High;
  renderScale = 1;
  showFrameRate = false;
  fullscreen = false;
  vsync = true;
}

// The initialiser registers the record during static initialisation, with no explicit call.
static const TypeInfo* const hs_registered_GraphicsSettings [[maybe_unused]] =
    Registry::Record<GraphicsSettings>(GraphicsSettings::kRecordName);

}  // namespace hs
