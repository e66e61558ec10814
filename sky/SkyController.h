#pragma once
#include <memory>
#include <vector>

#include "base/GameNamespace.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Gradient.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/runtime/Transform.h"
#include "sky/CurveText.h"

namespace hs::game {

// The city's day and night. Keeps the time of day, turns the sun (and the moon opposite it),
// points the scene's one directional light at the sun by day and at the moon by night, sets
// the ambient light, and publishes the sky's look as global shader parameters once a frame.
// The look over the day is authored as curves over the hours and gradients over the day's
// fraction; every frame samples them at the current time.
class SkyController : public Behaviour {
  HS_COMPONENT(SkyController)

 public:
  // The global shader parameter ids, looked up once on first use.
  struct Uniforms {
    int starfieldTexture, sunTexture, moonTexture, cloudTexture;
    int br, bm, kr, km, scattering, sunIntensity, nightIntensity, exposure;
    int rayleighColor, mieColor, mieG, pi316, pi14, pi;
    int moonDiskColor, moonBrightColor, moonBrightRange;
    int starfieldIntensity, milkyWayIntensity, starfieldColorBalance;
    int cloudColor, cloudScattering, cloudExtinction, cloudPower, cloudIntensity, cloudRotationSpeed;
    int fogDistance, fogBlend, mieDistance, sunDiskSize, moonDiskSize, sunDirection, moonDirection;
    int skyUpDirectionMatrix, sunMatrix, moonMatrix, starfieldMatrix;
    static const Uniforms& Get();
  };

  // Inspector folding state and curve colour: no effect while the game runs.
  bool showTimeOfDayTab = true, showObjectsAndMaterialsTab = false, showScatteringTab = false, showNightSkyTab = false,
       showCloudTab = false, showFogTab = false, showLightingTab = false, showOptionsTab = false,
       showOutputsTab = false;
  Color curveColorField = Color::yellow;

  float timeline = 6;  // hours, 0 <= timeline < 24
  float latitude = 0;
  float longitude = 0;
  float utc = 0;
  float dayCycle = 30;  // minutes of game time for a whole day
  bool setTimeByCurve = false;
  float timeByCurve = 6;
  AnimationCurve dayLengthCurve = AnimationCurve::Linear(0, 0, 24, 24);

  Ref<Transform> sunTransform, moonTransform, lightTransform, skydomeTransform;
  std::shared_ptr<Texture> starfieldTexture, sunTexture, moonTexture, cloudTexture;
  std::shared_ptr<Material> skyMaterial;

  float rayleigh = 1, mie = 1, kr = 8.4f, km = 1.25f, scattering = 15, sunIntensity = 3, nightIntensity = 0.5f,
        exposure = 2;
  Color rayleighColor = Color::white, mieColor = Color::white;
  Gradient rayleighGradientColor, mieGradientColor;
  AnimationCurve rayleighCurve = Line(1), mieCurve = Line(1), krCurve = Line(8.4f), kmCurve = Line(1.25f),
                 scatteringCurve = Line(15), sunIntensityCurve = Line(3), nightIntensityCurve = Line(0.5f),
                 exposureCurve = Line(2);

  float starfieldIntensity = 0, milkyWayIntensity = 0;
  Vector3 starfieldColorBalance = Vector3::one;
  Vector3 starfieldPosition;
  AnimationCurve starfieldIntensityCurve = Line(0), milkyWayIntensityCurve = Line(0);
  float moonBrightRange = 0.9f;
  Color moonDiskColor = Color::white, moonBrightColor = Color::white;
  Gradient moonDiskGradientColor, moonBrightGradientColor;
  AnimationCurve moonBrightRangeCurve = Line(0.9f);

  Color cloudColor = Color::white;
  Gradient cloudGradientColor;
  float cloudScattering = 1;
  AnimationCurve cloudScatteringCurve = Line(1);
  float cloudExtinction = 0.25f;
  AnimationCurve cloudExtinctionCurve = Line(0.25f);
  float cloudPower = 2.2f;
  AnimationCurve cloudPowerCurve = Line(2.2f);
  float cloudIntensity = 1;
  AnimationCurve cloudIntensityCurve = Line(1);
  float cloudRotationSpeed = 0;  // turns of the cloud layer per second

  float fogDistance = 3500;
  AnimationCurve fogDistanceCurve = Line(3500);
  float fogBlend = 0.5f;
  float mieDistance = 0.5f;

  float lightIntensity = 0;
  AnimationCurve lightIntensityCurve = Line(0);
  Color lightColor = Color::white;
  Gradient lightGradientColor;
  float ambientIntensity = 1;
  AnimationCurve ambientIntensityCurve = Line(1);
  Color ambientSkyColor = Color::white, equatorSkyColor = Color::white, groundSkyColor = Color::white;
  Gradient ambientSkyGradientColor, equatorSkyGradientColor, groundSkyGradientColor;

  bool followActiveMainCamera = true;
  float sunDiskSize = 0.5f, moonDiskSize = 0.5f;
  int skyMode = 0;    // 0 a sky dome worked out per vertex, 1 a sky box worked out per pixel
  int cloudMode = 0;  // 0 without clouds
  std::vector<AnimationCurve> outputCurveList;
  std::vector<Gradient> outputGradientList;

  bool IsDaytime() const { return m_isDaytime; }
  void UpdateSkySettings();
  // The extra curves and gradients sampled at this frame's time; an index outside the list
  // throws std::out_of_range.
  float GetCurveOutput(int index) const;
  Color GetGradientOutput(int index) const;

  void Start() override;
  void Update() override;

  static void Describe(TypeBuilder<SkyController>& b);

 private:
  static AnimationCurve Line(float value) { return AnimationCurve::Linear(0, value, 24, value); }
  float GetTimeProgression() const;
  void InitializeShaderUniforms();
  void UpdateProperties();
  void UpdateShaderUniforms();
  Quaternion SetSunPosition() const;
  void PointLight();
  void ApplyLighting();
  Vector3 LocalForward(const Transform* t) const;

  float m_curveTime = 0;
  float m_gradientTime = 0;
  float m_timeProgression = 0;
  Vector3 m_sunLocalDirection;
  Vector3 m_moonLocalDirection;
  Vector3 m_Br{0.00519673f, 0.0121427f, 0.0296453f};
  Vector3 m_Bm{0.005721017f, 0.004451339f, 0.003146905f};
  Vector3 m_MieG{0.4375f, 1.5625f, 1.5f};
  float m_Pi316 = 0.0596831f;
  float m_Pi14 = 0.07957747f;
  float m_cloudRotationSpeed = 0;
  Ref<Light> m_lightComponent;
  float m_sunElevation = 0;
  bool m_isDaytime = false;
};

}  // namespace hs::game
