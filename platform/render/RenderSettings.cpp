/*
 * Defines the static render settings, gives them their starting values and publishes them to the
 * registry. One constant, kDefaults, feeds both the definitions and Reset, so start-up and reset
 * can't drift apart in value. A new setting needs a default, a definition, a Describe entry and a
 * line in Reset.
 */
#include "platform/render/RenderSettings.h"

namespace hs {
namespace {

// Only plain values live here, because the struct has to be usable as a compile-time constant. The
// skybox and sun references are therefore handled separately.
struct Defaults {
  AmbientMode ambientMode = AmbientMode::Trilight;
  Color ambientLight{0.212f, 0.227f, 0.259f, 1};
  Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1};
  Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1};
  Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1};
  float ambientIntensity = 1;
  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f;
  float fogStartDistance = 0;
  float fogEndDistance = 300;
};
// Being constexpr, it is ready before any static initialiser runs, so the definitions below can
// copy from it whatever the initialisation order.
constexpr Defaults kDefaults{};

}  // namespace

AmbientMode RenderSettings::ambientMode = kDefaults.ambientMode;
Color RenderSettings::ambientLight = kDefaults.ambientLight;
Color RenderSettings::ambientSkyColor = kDefaults.ambientSkyColor;
Color RenderSettings::ambientEquatorColor = kDefaults.ambientEquatorColor;
Color RenderSettings::ambientGroundColor = kDefaults.ambientGroundColor;
float RenderSettings::ambientIntensity = kDefaults.ambientIntensity;
bool RenderSettings::fog = kDefaults.fog;
FogMode RenderSettings::fogMode = kDefaults.fogMode;
Color RenderSettings::fogColor = kDefaults.fogColor;
float RenderSettings::fogDensity = kDefaults.fogDensity;
float RenderSettings::fogStartDistance = kDefaults.fogStartDistance;
float RenderSettings::fogEndDistance = kDefaults.fogEndDistance;
// Both references start out null, which is a meaningful setting and not an error.
std::shared_ptr<Material> RenderSettings::skybox;
Ref<Light> RenderSettings::sun;

// Binds each name to the address of the static itself, so access by name and direct access in code
// share one storage. The strings are what callers look up, so renaming one breaks them.
void RenderSettings::Describe(TypeBuilder<RenderSettings>& b) {
  b.Field("ambientMode", &RenderSettings::ambientMode);
  b.Field("ambientLight", &RenderSettings::ambientLight);
  b.Field("ambientSkyColor", &RenderSettings::ambientSkyColor);
  b.Field("ambientEquatorColor", &RenderSettings::ambientEquatorColor);
  b.Field("ambientGroundColor", &RenderSettings::ambientGroundColor);
  b.Field("ambientIntensity", &RenderSettings::ambientIntensity);
  b.Field("fog", &RenderSettings::fog);
  b.Field("fogMode", &RenderSettings::fogMode);
  b.Field("fogColor", &RenderSettings::fogColor);
  b.Field("fogDensity", &RenderSettings::fogDensity);
  b.Field("fogStartDistance", &RenderSettings::fogStartDistance);
  b.Field("fogEndDistance", &RenderSettings::fogEndDistance);
  b.Field("skybox", &RenderSettings::skybox);
  b.Field("sun", &RenderSettings::sun);
}

// Assigns each setting by hand; one left out would carry its value over into the next test.
void RenderSettings::Reset() {
  ambientMode = kDefaults.ambientMode;
  ambientLight = kDefaults.ambientLight;
  ambientSkyColor = kDefaults.ambientSkyColor;
  ambientEquatorColor = kDefaults.ambientEquatorColor;
  ambientGroundColor = kDefaults.ambientGroundColor;
  ambientIntensity = kDefaults.ambientIntensity;
  fog = kDefaults.fog;
  fogMode = kDefaults.fogMode;
  fogColor = kDefaults.fogColor;
  fogDensity = kDefaults.fogDensity;
  fogStartDistance = kDefaults.fogStartDistance;
  fogEndDistance = kDefaults.fogEndDistance;
  // Drops this class's share of the material, which may free it if nothing else holds it.
  skybox = nullptr;
  sun = nullptr;
}

// The call runs during static initialisation, and its side effect is the point: nothing reads the
// pointer, hence maybe_unused.
static const TypeInfo* const hs_registered_RenderSettings [[maybe_unused]] =
    Registry::Record<RenderSettings>(RenderSettings::kRecordName);

}  // namespace hs
