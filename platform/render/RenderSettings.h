#pragma once
#include <memory>

#include "platform/math/Color.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {

enum class AmbientMode { Skybox, Trilight, Flat };
enum class FogMode { Linear, Exponential, ExponentialSquared };

// The scene-wide lighting and fog the renderer applies (ambient light, fog, sky box, sun). Plain
// static settings: the sky controller writes them every frame and the backend reads them.
// Registered as the record "RenderSettings" so scenarios and the console reach its fields.
class RenderSettings {
 public:
  static constexpr const char* kRecordName = "RenderSettings";
  static void Describe(TypeBuilder<RenderSettings>& b);
  // Back to the defaults (tests; a new scene keeps what the last one set).
  static void Reset();

  // Defined in the .cpp, so that any use of a setting links the registration with it.
  static AmbientMode ambientMode;
  static Color ambientLight;
  static Color ambientSkyColor;
  static Color ambientEquatorColor;
  static Color ambientGroundColor;
  static float ambientIntensity;

  static bool fog;
  static FogMode fogMode;
  static Color fogColor;
  static float fogDensity;
  static float fogStartDistance;
  static float fogEndDistance;

  // Null: the camera clears to its background colour where a sky would show.
  static std::shared_ptr<Material> skybox;
  // The directional light that stands for the sun (null: the brightest directional light).
  static Ref<Light> sun;
};

}  // namespace hs
