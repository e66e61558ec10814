/*
 * Runs a clock in hours and turns it into the look of the sky and the light of the scene. Start
 * chooses the sky's shader, samples the curves and gradients once and publishes the result. Update
 * then advances the clock, publishes the samples it already holds, takes new ones, turns the sun,
 * moon and dome, and sets the light. The sampled times and the sun and moon directions are shared
 * state: UpdateProperties writes them, while the shader, light and output methods read them.
 */
#include "sky/SkyController.h"

#include <stdexcept>
#include <string>

#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector4.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shader.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"

namespace hs::game {
namespace {

constexpr float kHoursPerMinuteOfDay = 0.4f;  // 24 hours / 60: dayCycle is a day's length in minutes

// Fills w with 0. It also packs triples that are not directions, such as the scaled m_Br and the
// star colour balance.
Vector4 Direction(Vector3 v) { return {v.x, v.y, v.z, 0}; }

std::string OutOfRange(const char* what, int index, size_t size) {
  return std::string(what) + ": index " + std::to_string(index) + " is outside the list of " + std::to_string(size);
}

}  // namespace

// The lambda runs on the first call and later calls return the same table, shared by all
// controllers. A new parameter needs a field in Uniforms, a lookup here and a Set call in one of
// the publishing methods; a field without a lookup stays 0 because of the value initialisation.
const SkyController::Uniforms& SkyController::Uniforms::Get() {
  static const Uniforms ids = [] {
    auto id = [](const char* name) { return Shader::PropertyToID(name); };
    Uniforms u{};
    u.starfieldTexture = id("_StarfieldTexture");
    u.sunTexture = id("_SunTexture");
    u.moonTexture = id("_MoonTexture");
    u.cloudTexture = id("_CloudTexture");
    u.br = id("_Br");
    u.bm = id("_Bm");
    u.kr = id("_Kr");
    u.km = id("_Km");
    u.scattering = id("_Scattering");
    u.sunIntensity = id("_SunIntensity");
    u.nightIntensity = id("_NightIntensity");
    u.exposure = id("_Exposure");
    u.rayleighColor = id("_RayleighColor");
    u.mieColor = id("_MieColor");
    u.mieG = id("_MieG");
    u.pi316 = id("_Pi316");
    u.pi14 = id("_Pi14");
    u.pi = id("_Pi");
    u.moonDiskColor = id("_MoonDiskColor");
    u.moonBrightColor = id("_MoonBrightColor");
    u.moonBrightRange = id("_MoonBrightRange");
    u.starfieldIntensity = id("_StarfieldIntensity");
    u.milkyWayIntensity = id("_MilkyWayIntensity");
    u.starfieldColorBalance = id("_StarfieldColorBalance");
    u.cloudColor = id("_CloudColor");
    u.cloudScattering = id("_CloudScattering");
    u.cloudExtinction = id("_CloudExtinction");
    u.cloudPower = id("_CloudPower");
    u.cloudIntensity = id("_CloudIntensity");
    u.cloudRotationSpeed = id("_CloudRotationSpeed");
    u.fogDistance = id("_FogDistance");
    u.fogBlend = id("_FogBlend");
    u.mieDistance = id("_MieDistance");
    u.sunDiskSize = id("_SunDiskSize");
    u.moonDiskSize = id("_MoonDiskSize");
    u.sunDirection = id("_SunDirection");
    u.moonDirection = id("_MoonDirection");
    u.skyUpDirectionMatrix = id("_SkyUpDirectionMatrix");
    u.sunMatrix = id("_SunMatrix");
    u.moonMatrix = id("_MoonMatrix");
    u.starfieldMatrix = id("_StarfieldMatrix");
    return u;
  }();
  return ids;
}

// Samples before it publishes, the reverse of Update, so the first parameters sent come from the
// curves at the starting hour and not from the field defaults. The clock speed and the light
// component are looked up here and kept: a later change to dayCycle or lightTransform does not
// refresh them by itself.
void SkyController::Start() {
  m_timeProgression = GetTimeProgression();
  if (lightTransform) m_lightComponent = lightTransform->GetComponent<Light>();
  UpdateSkySettings();
  UpdateProperties();
  UpdateShaderUniforms();
}

// The order matters: the parameters published here are last frame's, and the directions read
// by UpdateProperties come from last frame's sun, while the sun's own rotation is current.
void SkyController::Update() {
  // Moves before UpdateShaderUniforms, so the world-to-local matrix sent to the shaders holds the
  // position taken from the camera in this call.
  if (followActiveMainCamera)
    if (const Camera* camera = Camera::main()) transform()->SetPosition(camera->transform()->position());
  // The overshoot past midnight is dropped, not carried.
  const float t = timeline + m_timeProgression * Time::deltaTime();
  timeline = t >= 24 ? 0 : t;
  UpdateShaderUniforms();
  UpdateProperties();
  if (sunTransform) sunTransform->SetLocalRotation(SetSunPosition());
  // The moon looks along the reverse of the sampled sun direction. That sample was taken before
  // the sun turned above, so the moon trails it by one frame.
  if (moonTransform) moonTransform->SetLocalRotation(Quaternion::LookRotation(-m_sunLocalDirection, Vector3::up));
  // For a dome parented to this object, this cancels the object's rotation and keeps the dome
  // aligned with the world axes.
  if (skydomeTransform) skydomeTransform->SetLocalRotation(Quaternion::Inverse(transform()->rotation()));
  // Runs after the sun has turned, so day or night is decided from its new rotation, while the
  // light's own direction still comes from the samples.
  PointLight();
  ApplyLighting();
}

// Game hours per second of real time: a 30 minute day gives 0.4 / 30, about 0.0133, and 1800
// seconds of that make 24 hours. A dayCycle of zero or less stops the clock, which also avoids
// dividing by zero.
float SkyController::GetTimeProgression() const { return dayCycle > 0 ? kHoursPerMinuteOfDay / dayCycle : 0; }

// By day the light shines from the sun, by night from the moon; an elevation of exactly 0 is day.
void SkyController::PointLight() {
  // The sun's forward is the way its light travels, so the negated vector points at the sun. Its
  // dot product with up is the sine of the elevation: 1 overhead, 0 at the horizon, negative
  // below. Without a sun the last value stays, which is 0 at first and so counts as day.
  if (sunTransform) m_sunElevation = Vector3::Dot(-sunTransform->forward(), transform()->up());
  m_isDaytime = m_sunElevation >= 0;
  if (!lightTransform) return;
  // Both directions are in this object's space, which is why they set a local rotation; that fits
  // a light parented to this object.
  const Vector3 along = m_isDaytime ? m_sunLocalDirection : m_moonLocalDirection;
  lightTransform->SetLocalRotation(Quaternion::LookRotation(along));
}

// Hands on the values UpdateProperties has just sampled. The ambient settings are written even
// when there is no light component. They are static, so they are shared beyond this object.
void SkyController::ApplyLighting() {
  if (m_lightComponent) {
    m_lightComponent->SetIntensity(lightIntensity);
    m_lightComponent->SetColor(lightColor);
  }
  RenderSettings::ambientIntensity = ambientIntensity;
  RenderSettings::ambientSkyColor = ambientSkyColor;
  RenderSettings::ambientEquatorColor = equatorSkyColor;
  RenderSettings::ambientGroundColor = groundSkyColor;
}

// Works out the rotation and returns it; Update applies it. The hour sets the pitch at 15 degrees
// an hour: with utc at 0, hour 6 gives 0, a level ray, hour 12 gives 90, a vertical one, and hour
// 18 gives 180, level again.
Quaternion SkyController::SetSunPosition() const {
  // UpdateProperties has refreshed timeByCurve earlier in the same Update, so both choices belong
  // to the current time.
  const float h = setTimeByCurve ? timeByCurve : timeline;
  const Quaternion r1 = Quaternion::Euler(0, longitude, latitude);
  const Quaternion r2 = Quaternion::Euler((h + utc) * 360 / 24 - 90, 180, 0);
  // The right factor acts first: the daily turn is made, then longitude and latitude swing and
  // tilt its whole path.
  return r1 * r2;
}

// Converts a direction and not a point, so this object's position has no influence and following
// the camera leaves the result alone.
Vector3 SkyController::LocalForward(const Transform* t) const {
  return transform()->InverseTransformDirection(t->forward());
}

// Refreshes the current values from their curves and gradients. A value such as rayleigh that is
// set by hand between frames is published once by the next Update and then overwritten here; for a
// lasting change, edit its curve. Fields without a curve, such as fogBlend and the disk sizes,
// keep what they are given.
void SkyController::UpdateProperties() {
  // Maps the clock to the hour used for the look, so parts of the day can be stretched or
  // shortened. The default line maps each hour to itself. It is evaluated even when setTimeByCurve
  // is off, which keeps timeByCurve current for when it is switched on.
  timeByCurve = dayLengthCurve.Evaluate(timeline);
  m_curveTime = setTimeByCurve ? timeByCurve : timeline;
  // Curves are keyed in hours and gradients in the day's fraction: hour 18 samples the curves at
  // 18 and the gradients at 0.75. Mixing up h and g below would sample at the wrong time of day.
  m_gradientTime = m_curveTime / 24;
  const float h = m_curveTime;
  const float g = m_gradientTime;
  rayleigh = rayleighCurve.Evaluate(h);
  mie = mieCurve.Evaluate(h);
  kr = krCurve.Evaluate(h);
  km = kmCurve.Evaluate(h);
  scattering = scatteringCurve.Evaluate(h);
  sunIntensity = sunIntensityCurve.Evaluate(h);
  nightIntensity = nightIntensityCurve.Evaluate(h);
  exposure = exposureCurve.Evaluate(h);
  rayleighColor = rayleighGradientColor.Evaluate(g);
  mieColor = mieGradientColor.Evaluate(g);
  moonDiskColor = moonDiskGradientColor.Evaluate(g);
  moonBrightColor = moonBrightGradientColor.Evaluate(g);
  moonBrightRange = moonBrightRangeCurve.Evaluate(h);
  starfieldIntensity = starfieldIntensityCurve.Evaluate(h);
  milkyWayIntensity = milkyWayIntensityCurve.Evaluate(h);
  lightIntensity = lightIntensityCurve.Evaluate(h);
  lightColor = lightGradientColor.Evaluate(g);
  ambientIntensity = ambientIntensityCurve.Evaluate(h);
  ambientSkyColor = ambientSkyGradientColor.Evaluate(g);
  equatorSkyColor = equatorSkyGradientColor.Evaluate(g);
  groundSkyColor = groundSkyGradientColor.Evaluate(g);
  cloudColor = cloudGradientColor.Evaluate(g);
  cloudScattering = cloudScatteringCurve.Evaluate(h);
  cloudExtinction = cloudExtinctionCurve.Evaluate(h);
  cloudPower = cloudPowerCurve.Evaluate(h);
  cloudIntensity = cloudIntensityCurve.Evaluate(h);
  if (cloudRotationSpeed != 0) {
    // Despite its name, this member holds the turn reached so far, and cloudRotationSpeed is the
    // rate. A rate of 0 leaves the clouds where they are.
    m_cloudRotationSpeed += cloudRotationSpeed * Time::deltaTime();
    // Subtracts a whole turn instead of resetting, so 1.03 becomes 0.03 and the motion shows no
    // jump.
    if (m_cloudRotationSpeed >= 1) m_cloudRotationSpeed -= 1;
  }
  fogDistance = fogDistanceCurve.Evaluate(h);
  // Read from the transforms as they stand: in Start as placed in the scene, in Update as the
  // previous frame turned them. Without a transform the old direction stays.
  if (sunTransform) m_sunLocalDirection = LocalForward(sunTransform);
  if (moonTransform) m_moonLocalDirection = LocalForward(moonTransform);
}

// Called on each publish and not just at the start, so a texture field that is swapped while the
// game runs takes effect with the next Update.
void SkyController::InitializeShaderUniforms() {
  const Uniforms& u = Uniforms::Get();
  Shader::SetGlobalTexture(u.starfieldTexture, starfieldTexture);
  Shader::SetGlobalTexture(u.sunTexture, sunTexture);
  Shader::SetGlobalTexture(u.moonTexture, moonTexture);
  Shader::SetGlobalTexture(u.cloudTexture, cloudTexture);
}

// Sends the held values as global parameters, so a material whose shader reads these names gets
// them without being set up one by one. Most values go out unchanged; the ones scaled, negated or
// remapped below must be changed together with the shader that reads them.
void SkyController::UpdateShaderUniforms() {
  const Uniforms& u = Uniforms::Get();
  InitializeShaderUniforms();
  Shader::SetGlobalVector(u.br, Direction(m_Br * rayleigh));
  Shader::SetGlobalVector(u.bm, Direction(m_Bm * mie));
  Shader::SetGlobalFloat(u.kr, kr);
  Shader::SetGlobalFloat(u.km, km);
  Shader::SetGlobalFloat(u.scattering, scattering);
  Shader::SetGlobalFloat(u.sunIntensity, sunIntensity);
  Shader::SetGlobalFloat(u.nightIntensity, nightIntensity);
  Shader::SetGlobalFloat(u.exposure, exposure);
  Shader::SetGlobalColor(u.rayleighColor, rayleighColor);
  Shader::SetGlobalColor(u.mieColor, mieColor);
  Shader::SetGlobalVector(u.mieG, Direction(m_MieG));
  Shader::SetGlobalFloat(u.pi316, m_Pi316);
  Shader::SetGlobalFloat(u.pi14, m_Pi14);
  Shader::SetGlobalFloat(u.pi, Mathf::PI);
  Shader::SetGlobalColor(u.moonDiskColor, moonDiskColor);
  Shader::SetGlobalColor(u.moonBrightColor, moonBrightColor);
  // The range runs backwards: 0 sends 150 and 1 sends 5, so the default 0.9 sends 150 - 0.9 * 145
  // = 19.5.
  Shader::SetGlobalFloat(u.moonBrightRange, Mathf::Lerp(150, 5, moonBrightRange));
  Shader::SetGlobalFloat(u.starfieldIntensity, starfieldIntensity);
  Shader::SetGlobalFloat(u.milkyWayIntensity, milkyWayIntensity);
  Shader::SetGlobalVector(u.starfieldColorBalance, Direction(starfieldColorBalance));
  Shader::SetGlobalColor(u.cloudColor, cloudColor);
  Shader::SetGlobalFloat(u.cloudScattering, cloudScattering);
  Shader::SetGlobalFloat(u.cloudExtinction, cloudExtinction);
  Shader::SetGlobalFloat(u.cloudPower, cloudPower);
  Shader::SetGlobalFloat(u.cloudIntensity, cloudIntensity);
  // Sends the accumulated turn, not the rate of the same name.
  Shader::SetGlobalFloat(u.cloudRotationSpeed, m_cloudRotationSpeed);
  Shader::SetGlobalFloat(u.fogDistance, fogDistance);
  Shader::SetGlobalFloat(u.fogBlend, fogBlend);
  Shader::SetGlobalFloat(u.mieDistance, mieDistance);
  // A larger size setting sends a smaller number: the default 0.5 gives 3 for the sun here and
  // 10.5 for the moon below.
  Shader::SetGlobalFloat(u.sunDiskSize, Mathf::Lerp(5, 1, sunDiskSize));
  Shader::SetGlobalFloat(u.moonDiskSize, Mathf::Lerp(20, 1, moonDiskSize));
  // Negated so that the shader gets the direction towards the sun, where the stored one follows
  // its light. The moon is treated the same way.
  Shader::SetGlobalVector(u.sunDirection, Direction(-m_sunLocalDirection));
  Shader::SetGlobalVector(u.moonDirection, Direction(-m_moonLocalDirection));
  Shader::SetGlobalMatrix(u.skyUpDirectionMatrix, transform()->worldToLocalMatrix());
  // Without a sun or moon transform its matrix is not sent, and the global parameter keeps its
  // earlier value.
  if (sunTransform) Shader::SetGlobalMatrix(u.sunMatrix, sunTransform->worldToLocalMatrix());
  if (moonTransform) Shader::SetGlobalMatrix(u.moonMatrix, moonTransform->worldToLocalMatrix());
  // starfieldPosition holds Euler angles. With no offset and unit scale the matrix is a pure
  // rotation, and its inverse takes a direction back into the unrotated frame of the stars.
  const Matrix4x4 stars = Matrix4x4::TRS(Vector3::zero, Quaternion::Euler(starfieldPosition), Vector3::one);
  Shader::SetGlobalMatrix(u.starfieldMatrix, stars.inverse());
}

// Start calls this once and Update does not, so call it again after changing skyMode, cloudMode or
// skyMaterial.
void SkyController::UpdateSkySettings() {
  const char* shader = nullptr;
  switch (skyMode) {
    case 0:
      // The modes exclude each other: the dome is shown with no skybox, or the skybox is set and
      // the dome hidden, so the sky is not drawn twice.
      RenderSettings::skybox = nullptr;
      if (skydomeTransform) skydomeTransform->gameObject()->SetActive(true);
      // Any cloudMode other than 0 picks the cloud shader.
      shader = cloudMode == 0 ? "[Sky]/VertexSky" : "[Sky]/VertexCloud";
      break;
    case 1:
      RenderSettings::skybox = skyMaterial;
      if (skydomeTransform) skydomeTransform->gameObject()->SetActive(false);
      shader = cloudMode == 0 ? "[Sky]/PixelSky" : "[Sky]/PixelCloud";
      break;
    default:
      // An unknown mode leaves the skybox, the dome and the material's shader as they were.
      return;
  }
  if (skyMaterial) skyMaterial->SetShader(Shader::Find(shader));
}

// Samples at the hour stored by the last UpdateProperties, so a caller that runs before this
// object's Update in a frame gets the previous frame's value.
float SkyController::GetCurveOutput(int index) const {
  // The sign is tested before the cast, because a negative index would turn into a huge unsigned
  // number and name the wrong reason for failing.
  if (index < 0 || static_cast<size_t>(index) >= outputCurveList.size())
    throw std::out_of_range(OutOfRange("GetCurveOutput", index, outputCurveList.size()));
  return outputCurveList[static_cast<size_t>(index)].Evaluate(m_curveTime);
}

Color SkyController::GetGradientOutput(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= outputGradientList.size())
    throw std::out_of_range(OutOfRange("GetGradientOutput", index, outputGradientList.size()));
  // Uses the day's fraction where GetCurveOutput uses hours, so the keys of these gradients must
  // lie between 0 and 1.
  return outputGradientList[static_cast<size_t>(index)].Evaluate(m_gradientTime);
}

// Lists private working state, such as m_curveTime, beside the authored fields. The strings are
// separate from the C++ names: renaming a member does not change its key, and a new member has no
// entry until one is added here.
void SkyController::Describe(TypeBuilder<SkyController>& b) {
  using T = SkyController;
  b.Field("showTimeOfDayTab", &T::showTimeOfDayTab);
  b.Field("showObjectsAndMaterialsTab", &T::showObjectsAndMaterialsTab);
  b.Field("showScatteringTab", &T::showScatteringTab);
  b.Field("showNightSkyTab", &T::showNightSkyTab);
  b.Field("showCloudTab", &T::showCloudTab);
  b.Field("showFogTab", &T::showFogTab);
  b.Field("showLightingTab", &T::showLightingTab);
  b.Field("showOptionsTab", &T::showOptionsTab);
  b.Field("showOutputsTab", &T::showOutputsTab);
  b.Field("curveColorField", &T::curveColorField);
  b.Field("m_curveTime", &T::m_curveTime);
  b.Field("m_gradientTime", &T::m_gradientTime);
  b.Field("m_timeProgression", &T::m_timeProgression);
  b.Field("m_sunLocalDirection", &T::m_sunLocalDirection);
  b.Field("m_moonLocalDirection", &T::m_moonLocalDirection);
  b.Field("timeline", &T::timeline);
  b.Field("latitude", &T::latitude);
  b.Field("longitude", &T::longitude);
  b.Field("utc", &T::utc);
  b.Field("dayCycle", &T::dayCycle);
  b.Field("setTimeByCurve", &T::setTimeByCurve);
  b.Field("timeByCurve", &T::timeByCurve);
  b.Field("dayLengthCurve", &T::dayLengthCurve);
  b.Field("sunTransform", &T::sunTransform);
  b.Field("moonTransform", &T::moonTransform);
  b.Field("lightTransform", &T::lightTransform);
  b.Field("skydomeTransform", &T::skydomeTransform);
  b.Field("starfieldTexture", &T::starfieldTexture);
  b.Field("sunTexture", &T::sunTexture);
  b.Field("moonTexture", &T::moonTexture);
  b.Field("cloudTexture", &T::cloudTexture);
  b.Field("skyMaterial", &T::skyMaterial);
  b.Field("m_Br", &T::m_Br);
  b.Field("m_Bm", &T::m_Bm);
  b.Field("m_MieG", &T::m_MieG);
  b.Field("rayleigh", &T::rayleigh);
  b.Field("mie", &T::mie);
  b.Field("m_Pi316", &T::m_Pi316);
  b.Field("m_Pi14", &T::m_Pi14);
  b.Field("kr", &T::kr);
  b.Field("km", &T::km);
  b.Field("scattering", &T::scattering);
  b.Field("sunIntensity", &T::sunIntensity);
  b.Field("nightIntensity", &T::nightIntensity);
  b.Field("exposure", &T::exposure);
  b.Field("rayleighColor", &T::rayleighColor);
  b.Field("mieColor", &T::mieColor);
  b.Field("rayleighGradientColor", &T::rayleighGradientColor);
  b.Field("mieGradientColor", &T::mieGradientColor);
  b.Field("rayleighCurve", &T::rayleighCurve);
  b.Field("mieCurve", &T::mieCurve);
  b.Field("krCurve", &T::krCurve);
  b.Field("kmCurve", &T::kmCurve);
  b.Field("scatteringCurve", &T::scatteringCurve);
  b.Field("sunIntensityCurve", &T::sunIntensityCurve);
  b.Field("nightIntensityCurve", &T::nightIntensityCurve);
  b.Field("exposureCurve", &T::exposureCurve);
  b.Field("starfieldIntensity", &T::starfieldIntensity);
  b.Field("milkyWayIntensity", &T::milkyWayIntensity);
  b.Field("starfieldColorBalance", &T::starfieldColorBalance);
  b.Field("starfieldPosition", &T::starfieldPosition);
  b.Field("starfieldIntensityCurve", &T::starfieldIntensityCurve);
  b.Field("milkyWayIntensityCurve", &T::milkyWayIntensityCurve);
  b.Field("moonBrightRange", &T::moonBrightRange);
  b.Field("moonDiskColor", &T::moonDiskColor);
  b.Field("moonBrightColor", &T::moonBrightColor);
  b.Field("moonDiskGradientColor", &T::moonDiskGradientColor);
  b.Field("moonBrightGradientColor", &T::moonBrightGradientColor);
  b.Field("moonBrightRangeCurve", &T::moonBrightRangeCurve);
  b.Field("cloudColor", &T::cloudColor);
  b.Field("cloudGradientColor", &T::cloudGradientColor);
  b.Field("cloudScattering", &T::cloudScattering);
  b.Field("cloudScatteringCurve", &T::cloudScatteringCurve);
  b.Field("cloudExtinction", &T::cloudExtinction);
  b.Field("cloudExtinctionCurve", &T::cloudExtinctionCurve);
  b.Field("cloudPower", &T::cloudPower);
  b.Field("cloudPowerCurve", &T::cloudPowerCurve);
  b.Field("cloudIntensity", &T::cloudIntensity);
  b.Field("cloudIntensityCurve", &T::cloudIntensityCurve);
  b.Field("cloudRotationSpeed", &T::cloudRotationSpeed);
  b.Field("m_cloudRotationSpeed", &T::m_cloudRotationSpeed);
  b.Field("fogDistance", &T::fogDistance);
  b.Field("fogDistanceCurve", &T::fogDistanceCurve);
  b.Field("fogBlend", &T::fogBlend);
  b.Field("mieDistance", &T::mieDistance);
  b.Field("m_lightComponent", &T::m_lightComponent);
  b.Field("m_sunElevation", &T::m_sunElevation);
  b.Field("lightIntensity", &T::lightIntensity);
  b.Field("lightIntensityCurve", &T::lightIntensityCurve);
  b.Field("lightColor", &T::lightColor);
  b.Field("lightGradientColor", &T::lightGradientColor);
  b.Field("ambientIntensity", &T::ambientIntensity);
  b.Field("ambientIntensityCurve", &T::ambientIntensityCurve);
  b.Field("ambientSkyColor", &T::ambientSkyColor);
  b.Field("equatorSkyColor", &T::equatorSkyColor);
  b.Field("groundSkyColor", &T::groundSkyColor);
  b.Field("ambientSkyGradientColor", &T::ambientSkyGradientColor);
  b.Field("equatorSkyGradientColor", &T::equatorSkyGradientColor);
  b.Field("groundSkyGradientColor", &T::groundSkyGradientColor);
  b.Field("followActiveMainCamera", &T::followActiveMainCamera);
  b.Field("sunDiskSize", &T::sunDiskSize);
  b.Field("moonDiskSize", &T::moonDiskSize);
  b.Field("skyMode", &T::skyMode);
  b.Field("cloudMode", &T::cloudMode);
  b.Field("outputCurveList", &T::outputCurveList);
  b.Field("outputGradientList", &T::outputGradientList);
  b.Field("m_isDaytime", &T::m_isDaytime);
  // Given a getter alone, so nothing is written through this name; PointLight sets the value
  // behind it.
  b.Property("IsDaytime", [](T& s) { return s.IsDaytime(); });
  b.Op("UpdateSkySettings", &T::UpdateSkySettings);
  b.Op("GetCurveOutput", &T::GetCurveOutput);
  b.Op("GetGradientOutput", &T::GetGradientOutput);
}

HS_REGISTER(SkyController);

}  // namespace hs::game
