#pragma once
#include <string>

#include "platform/runtime/Registry.h"

namespace hs {

// The player's graphics choices: a quality level, the 3D view's render scale, a frame-rate
// counter, full screen and vsync. Kept in the preference store with the other settings; the
// desktop renderer and window read them every frame, so a change applies at once.
enum class GraphicsQuality { Low, Medium, High, Auto };

// What one quality level asks of the renderer.
struct QualityLevel {
  // Side of the sun's shadow map in texels; 0: no shadows.
  int shadowMapSize = 1024;
  // The sky from a small cube texture refreshed a few times a second, not worked out per pixel.
  bool skyTexture = false;
  // The map camera draws every this many frames.
  int minimapInterval = 1;
  // Street lamps light pools on the ground.
  bool lampPools = true;
  // Surfaces lit per vertex instead of per pixel.
  bool vertexLighting = false;
  // Surfaces farther than this (metres) are not drawn, the fog closing before it; 0: no limit.
  float drawDistance = 0;
};

// Registered as the record "GraphicsSettings" so scenarios and the console reach its fields.
class GraphicsSettings {
 public:
  static constexpr const char* kRecordName = "GraphicsSettings";
  static void Describe(TypeBuilder<GraphicsSettings>& b);

  // The steps of the render scale a player picks from.
  static constexpr float kMinScale = 0.5f;
  static constexpr float kMaxScale = 1.f;
  static constexpr float kScaleStep = 0.1f;

  static GraphicsQuality quality;
  // The 3D view's size as a fraction of the window's (not "auto": the chosen step).
  static float renderScale;
  static bool showFrameRate;
  static bool fullscreen;
  static bool vsync;

  // "Auto" draws with the low level's costs but for the lamp pools, at a render scale that
  // follows the frame time.
  static QualityLevel Level(GraphicsQuality quality);
  static const char* Name(GraphicsQuality quality);
  // "low", "medium", "high" or "auto"; false for anything else.
  static bool Parse(const std::string& text, GraphicsQuality* quality);
  // Onto the nearest step within the bounds.
  static float SnapScale(float scale);

  // From the bound preference store (defaults where nothing is stored or a value is out of range).
  static void Load();
  // Into the bound preference store, written to disk at once.
  static void Save();
  static void Reset();
};

}  // namespace hs
