#include "app/desktop/ShaderSources.h"

#include "app/desktop/GlContext.h"

namespace hs {
namespace {

// Desktop GL 3.3, or GLSL ES 3.00 for an ES context: the same language but for the version line
// and the precisions, which ES asks for (high everywhere: world positions and depths need it).
std::string Header() {
  if (!GlContext::es()) return "#version 330 core\n";
  return "#version 300 es\n"
         "precision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
         "precision highp sampler2DShadow;\nprecision highp samplerCube;\n";
}

// The sky model's variant: our gradient, the sky controller's scattering, or that under clouds.
// Drawn into the sky texture, the stars are left out (they are too fine for it and are added
// over it per pixel) and alpha keeps how much of them the clouds let through.
std::string SkyDefines(bool scattering, bool clouds, bool intoTexture = false) {
  std::string defines = scattering ? "#define SKY_SCATTERING 1\n" : "";
  if (scattering && clouds) defines += "#define SKY_CLOUDS 1\n";
  if (intoTexture) defines += "#define SKY_NO_STARS 1\n";
  return defines;
}
constexpr const char* kShadows = "#define SHADOWS 1\n";
constexpr const char* kVertexLighting = "#define VERTEX_LIGHTING 1\n";

// The sun's direction and colour and the ambient light from above, the horizon and below,
// blended by the normal's height; used per pixel, or per vertex for the cheaper shading.
constexpr const char* kLighting = R"(
uniform vec3 uLightToward;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
vec3 Ambient(vec3 n) { return mix(uAmbientEquator, n.y >= 0.0 ? uAmbientSky : uAmbientGround, abs(n.y)); }
)";

// How much of the sky's fog covers a surface at `distance`: rising fast, then easing into
// full cover at `fogDistance`, scaled by the blend.
constexpr const char* kSkyFogAmount = R"(
float SkyFogAmount(float distance, float fogDistance, float blend) {
  float fog = clamp(distance / max(fogDistance, 1.0), 0.0, 1.0);
  return fog * (2.0 - fog) * clamp(blend * 2.0, 0.0, 1.0);
}
)";

// The sky's colour along a world direction, in two variants chosen when the program is built:
// our own gradient with a sun disk, used until the sky controller publishes its parameters,
// and (SKY_SCATTERING) a single-scattering sky driven by those global parameters (the uniforms
// named like them, with a leading underscore). SkyBase is smooth and is evaluated per vertex,
// as is the milky way (MilkyWay); SkyDetail (disks and stars) and, with SKY_CLOUDS, the cloud
// layer (SkyClouds) are sharp and are worked out per pixel.
constexpr const char* kSky = R"(
uniform vec3 uSunToward;
uniform vec3 uSunColor;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;

uniform vec4 _Br;
uniform vec4 _Bm;
uniform vec4 _MieG;
uniform vec4 _SunDirection;
uniform vec4 _MoonDirection;
uniform vec4 _RayleighColor;
uniform vec4 _MieColor;
uniform vec4 _MoonDiskColor;
uniform vec4 _MoonBrightColor;
uniform vec4 _StarfieldColorBalance;
uniform vec4 _CloudColor;
uniform float _Kr;
uniform float _Km;
uniform float _Scattering;
uniform float _SunIntensity;
uniform float _NightIntensity;
uniform float _Exposure;
uniform float _Pi316;
uniform float _Pi14;
uniform float _MoonBrightRange;
uniform float _StarfieldIntensity;
uniform float _MilkyWayIntensity;
uniform float _SunDiskSize;
uniform float _MoonDiskSize;
uniform float _CloudScattering;
uniform float _CloudExtinction;
uniform float _CloudPower;
uniform float _CloudIntensity;
uniform float _CloudRotationSpeed;
uniform mat4 _SkyUpDirectionMatrix;
uniform mat4 _StarfieldMatrix;

const vec3 kSunDiskColor = vec3(1.0, 0.88, 0.55);

float Disk(vec3 d, vec3 center, float radiusDegrees) {
  float edge = cos(radians(radiusDegrees));
  return smoothstep(edge - 0.00004, edge + 0.00004, dot(d, center));
}

#ifdef SKY_SCATTERING
vec3 SkyLocal(vec3 worldDir) { return normalize(mat3(_SkyUpDirectionMatrix) * worldDir); }
vec3 SunLocal() { return normalize(_SunDirection.xyz + vec3(0.0, 1e-5, 0.0)); }
vec3 MoonLocal() { return normalize(_MoonDirection.xyz + vec3(0.0, 1e-5, 0.0)); }
float Daylight() { return smoothstep(-0.12, 0.1, SunLocal().y); }
// Stars and the milky way come out only once the sky has gone dark.
float StarNight() { return smoothstep(0.6, 1.0, 1.0 - Daylight()); }
vec3 StarLocal(vec3 skyDir) { return mat3(_StarfieldMatrix) * skyDir; }

float MiePhase(float cosAngle) { return _Pi14 * _MieG.x / pow(max(_MieG.y - _MieG.z * cosAngle, 1e-4), 1.5); }

float Hash3(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

// The milky way: a soft band along the star field's equator, brightest towards the galaxy's
// core and broken into clouds of light; how much of it shows (0 to 1) along a sky direction.
float MilkyWay(vec3 skyDir) {
  vec3 s = StarLocal(skyDir);
  float band = exp(-s.y * s.y * 30.0);
  float core = 0.45 + 0.55 * smoothstep(-0.2, 1.0, s.x);
  float lumps = 0.7 + 0.3 * sin(s.x * 9.0 + sin(s.z * 7.0) * 2.0) * sin(s.z * 11.0 + s.y * 13.0);
  return band * core * lumps * _MilkyWayIntensity * StarNight();
}

vec3 MilkyWayColor(float amount) { return amount * vec3(0.3, 0.3, 0.38) * _StarfieldColorBalance.rgb; }

// Point-like stars: the star field is cut into small cells, a few of which hold a star, more
// of them inside the milky way; each star is a soft dot about a pixel wide.
float Stars(vec3 skyDir, float milkyWay) {
  vec3 p = StarLocal(skyDir) * 420.0;
  vec3 cell = floor(p);
  float h = Hash3(cell);
  float threshold = 0.9965 - 0.006 * clamp(milkyWay, 0.0, 1.0);
  float spot = 1.0 - smoothstep(0.15, 0.42, length(p - cell - 0.5));
  return h > threshold ? spot * (0.35 + (h - threshold) / (1.0 - threshold)) : 0.0;
}

vec3 SkyBase(vec3 worldDir) {
  vec3 d = SkyLocal(worldDir);
  vec3 sun = SunLocal();
  float h = max(d.y, 0.0);
  float zenith = acos(h);
  float denom = cos(zenith) + 0.15 * pow(max(93.885 - degrees(zenith), 1e-3), -1.253);
  vec3 br = max(_Br.xyz, vec3(1e-6));
  vec3 bm = max(_Bm.xyz, vec3(1e-6));
  vec3 fex = exp(-(br * (_Kr / denom) + bm * (_Km / denom)));
  float cosSun = dot(d, sun);
  float rayleighPhase = _Pi316 * (1.0 + cosSun * cosSun);
  vec3 inScatter = (br * rayleighPhase * _RayleighColor.rgb + bm * MiePhase(cosSun) * _MieColor.rgb) / (br + bm);
  float daylight = Daylight();
  float night = 1.0 - daylight;
  vec3 c = inScatter * (1.0 - fex) * _Scattering * _SunIntensity * daylight;
  c += (1.0 - fex) * _NightIntensity * vec3(0.03, 0.05, 0.11) * night;
  c += pow(max(dot(d, MoonLocal()), 0.0), max(_MoonBrightRange, 1.0)) * _MoonBrightColor.rgb * 0.25 * night;
  c = vec3(1.0) - exp(-max(_Exposure, 0.05) * c);
  return d.y >= 0.0 ? c : mix(c, c * 0.35, clamp(-d.y * 5.0, 0.0, 1.0));
}

vec3 SkyDetail(vec3 worldDir, float milkyWay, vec3 behind) {
  vec3 d = SkyLocal(worldDir);
  if (d.y < -0.02) return behind;
  float daylight = Daylight();
  float night = 1.0 - daylight;
  vec3 c = behind;
  c += Disk(d, MoonLocal(), 12.0 / max(_MoonDiskSize, 1.0)) * _MoonDiskColor.rgb * night;
#ifndef SKY_NO_STARS
  c += Stars(d, milkyWay) * _StarfieldIntensity * _StarfieldColorBalance.rgb * StarNight();
#endif
  // The sun's disk covers its own glow, which is near white around it, in a warmer colour.
  return mix(c, kSunDiskColor, Disk(d, SunLocal(), 1.6 / max(_SunDiskSize, 0.5)) * daylight);
}

#ifdef SKY_CLOUDS
float Hash2(vec2 p) {
  p = fract(p * vec2(0.3183099, 0.3678794) + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * (p.x + p.y));
}

float Noise2(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(Hash2(i), Hash2(i + vec2(1.0, 0.0)), f.x), mix(Hash2(i + vec2(0.0, 1.0)), Hash2(i + vec2(1.0, 1.0)), f.x), f.y);
}

// The cloud layer's own direction: the sky direction turned about the up axis by the layer's
// phase (_CloudRotationSpeed, in turns). Linear, so it is worked out per vertex.
vec3 CloudDirection(vec3 skyDir) {
  float a = _CloudRotationSpeed * 6.2831853;
  return vec3(cos(a) * skyDir.x - sin(a) * skyDir.z, skyDir.y, sin(a) * skyDir.x + cos(a) * skyDir.z);
}

// A layer of clouds high over the city, seen along `cloudDir`, over the sky colour `behind`.
// Their shapes are two octaves of value noise on the layer, thinned towards the horizon;
// _CloudPower fills them out, _CloudExtinction darkens their thick cores, _CloudScattering
// lights them up around the sun (or the moon) along the sky's own forward phase, and
// _CloudColor and _CloudIntensity tint and scale them; some of the sky's own light comes
// through them, so they never stand out darker than the sky allows.
vec3 SkyClouds(vec3 cloudDir, vec3 behind, out float cover) {
  vec3 d = normalize(cloudDir);
  cover = 0.0;
  if (d.y < 0.01) return behind;
  vec2 p = d.xz / (d.y + 0.08) * 1.6;
  float n = Noise2(p) * 0.65 + Noise2(p * 2.7 + vec2(5.2, 1.3)) * 0.35;
  float shape = smoothstep(0.45, 0.8, n);
  float alpha = (1.0 - pow(1.0 - shape, max(_CloudPower, 0.1))) * smoothstep(0.01, 0.22, d.y);
  vec3 light = CloudDirection(Daylight() > 0.5 ? SunLocal() : MoonLocal());
  float forward = MiePhase(dot(d, light)) * _CloudScattering * 0.3;
  float lit = exp(-shape * max(_CloudExtinction, 0.0) * 3.0);
  vec3 color = _CloudColor.rgb * _CloudIntensity * (0.35 + 0.45 * lit + forward) + behind * 0.35;
  cover = clamp(alpha, 0.0, 1.0);
  return mix(behind, color, cover);
}
#endif
#else
vec3 SkyBase(vec3 worldDir) {
  vec3 d = normalize(worldDir);
  float up = d.y;
  vec3 sky = mix(uHorizon, uZenith, pow(clamp(up, 0.0, 1.0), 0.5));
  vec3 ground = mix(uHorizon, uGround, clamp(-up * 6.0, 0.0, 1.0));
  vec3 c = up >= 0.0 ? sky : ground;
  float toward = max(dot(d, uSunToward), 0.0);
  return c + uSunColor * (pow(toward, 48.0) * 0.18 + pow(toward, 6.0) * 0.06);
}

vec3 SkyDetail(vec3 worldDir, float milkyWay, vec3 behind) {
  float disk = Disk(normalize(worldDir), uSunToward, 1.2) * min(dot(uSunColor, vec3(1.0)), 1.0);
  return mix(behind, kSunDiskColor, disk);
}
#endif
)";

// A vertex's position and its instance's model matrix, as every mesh is drawn (GlMesh).
constexpr const char* kPlacedVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
)";

// The dome's vertex stage: the smooth sky per vertex, on the far plane.
constexpr const char* kSkyVertexMain = R"(
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec3 vDirection;
out vec3 vColor;
out float vMilkyWay;
#ifdef SKY_CLOUDS
out vec3 vCloudDirection;
#endif
void main() {
  vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
  vDirection = world.xyz - uCameraPosition;
  vColor = SkyBase(vDirection);
#ifdef SKY_SCATTERING
  vMilkyWay = MilkyWay(SkyLocal(vDirection));
  vColor += MilkyWayColor(vMilkyWay);
#else
  vMilkyWay = 0.0;
#endif
#ifdef SKY_CLOUDS
  vCloudDirection = CloudDirection(SkyLocal(vDirection));
#endif
  gl_Position = (uViewProjection * world).xyww;
}
)";

// The dome's fragment stage: the sharp detail per pixel, then the clouds; alpha is how much of
// the sky behind the clouds shows.
constexpr const char* kSkyFragmentMain = R"(
in vec3 vDirection;
in vec3 vColor;
in float vMilkyWay;
#ifdef SKY_CLOUDS
in vec3 vCloudDirection;
#endif
out vec4 fragColor;
void main() {
  vec3 c = SkyDetail(vDirection, vMilkyWay, vColor);
#ifdef SKY_CLOUDS
  float cover = 0.0;
  c = SkyClouds(vCloudDirection, c, cover);
#ifdef SKY_NO_STARS
  fragColor = vec4(c, 1.0 - cover);
  return;
#endif
#endif
  fragColor = vec4(c, 1.0);
}
)";

}  // namespace

std::string ShaderSources::MeshVertex(bool shadows, bool vertexLighting) {
  return Header() + (shadows ? kShadows : "") + (vertexLighting ? kVertexLighting : "") + kLighting + kPlacedVertex + R"(
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iEmission;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
flat out vec4 vEmission;
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
out vec3 vShadow;
#endif
#ifdef VERTEX_LIGHTING
out vec3 vAmbient;
out vec3 vSunLight;
#endif
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // Inverse-transpose of a rotation-and-scale matrix without inverting it: divide by the
  // squared scale of each axis before turning.
  mat3 m = mat3(model);
  vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
  vNormal = m * (aNormal / max(scale2, vec3(1e-8)));
  vWorld = world.xyz;
  vColor = aColor * iColor;
  vUv = aUv;
  vEmission = iEmission;
#ifdef SHADOWS
  vShadow = (uShadowMatrix * world).xyz;
#endif
#ifdef VERTEX_LIGHTING
  vec3 n = normalize(vNormal);
  vAmbient = Ambient(n);
  vSunLight = uLightColor * max(dot(n, uLightToward), 0.0);
#endif
  gl_Position = uViewProjection * world;
}
)";
}

// Fog mode, texturing and the number of local lights are compiled in (FOG_MODE 0 none,
// 1 linear, 2 exponential, 3 squared, 4 the sky's fog; TEXTURED; LIGHTS) rather than branched
// or looped on at run time: a software rasteriser pays for a branch's both sides and for a
// loop's set-up even when it runs no pass.
std::string ShaderSources::MeshFragment(int fogMode, bool textured, int lights, bool shadows, bool vertexLighting) {
  std::string defines =
      "#define FOG_MODE " + std::to_string(fogMode) + "\n#define LIGHTS " + std::to_string(lights) + "\n";
  if (textured) defines += "#define TEXTURED 1\n";
  if (shadows) defines += kShadows;
  if (vertexLighting) defines += kVertexLighting;
  return Header() + defines + kSkyFogAmount + kLighting + R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
flat in vec4 vEmission;
uniform vec3 uCameraPosition;
#ifdef VERTEX_LIGHTING
in vec3 vAmbient;
in vec3 vSunLight;
#endif
#if LIGHTS > 0
// Local lights: one texel column per light (rows: position and 1/range, direction and the cosine
// of the spot's half angle, colour), column 0 dark; and the ground grid of which LIGHTS of them
// reach each cell (uCellMap: the grid's world X and Z corner, cells per metre).
uniform sampler2D uLightData;
uniform sampler2D uLightCells;
uniform vec3 uCellMap;
#endif
uniform vec3 uFogColor;
uniform vec3 uFogParams;
#if FOG_MODE == 4
// The sky's fog: its colour across the view (a small map over the viewport, reached from the
// pixel's position: scale and offset), and the distance at which it is complete and its blend.
uniform sampler2D uSkyFogColors;
uniform vec4 uSkyFogScreen;
uniform vec2 uSkyFog;
#endif
uniform sampler2D uMainTex;
out vec4 fragColor;

// How much of the sun reaches this point: one comparison with the shadow map. The map's border
// texels are never drawn, so points outside it read as lit; no branch, as a software
// rasteriser pays for both sides of one.
#ifdef SHADOWS
uniform sampler2DShadow uShadowMap;
in vec3 vShadow;
float SunShadow() { return texture(uShadowMap, vec3(vShadow.xy, min(vShadow.z, 1.0))); }
#else
float SunShadow() { return 1.0; }
#endif

// Point and spot lights: smooth falloff to zero at the range, spots fade over the cone's rim.
// A point light's cosine of -2 keeps the rim factor at 1 without a branch.
#if LIGHTS > 0
vec3 LocalLight(float index, vec3 n) {
  int i = int(index);
  vec4 position = texelFetch(uLightData, ivec2(i, 0), 0);
  vec4 direction = texelFetch(uLightData, ivec2(i, 1), 0);
  vec3 toLight = position.xyz - vWorld;
  float distance = length(toLight);
  vec3 l = toLight / max(distance, 1e-4);
  float fade = clamp(1.0 - distance * position.w, 0.0, 1.0);
  fade *= fade;
  fade *= smoothstep(direction.w, mix(direction.w, 1.0, 0.25), dot(-l, direction.xyz));
  return texelFetch(uLightData, ivec2(i, 2), 0).rgb * (fade * max(dot(n, l), 0.0));
}
#endif

vec3 LocalLights(vec3 n) {
  vec3 sum = vec3(0.0);
#if LIGHTS > 0
  ivec2 cell = clamp(ivec2(floor((vWorld.xz - uCellMap.xy) * uCellMap.z)), ivec2(0), textureSize(uLightCells, 0) - 1);
  vec4 ids = texelFetch(uLightCells, cell, 0);
  for (int k = 0; k < LIGHTS; ++k) sum += LocalLight(ids[k], n);
#endif
  return sum;
}

void main() {
  vec4 albedo = vColor;
#ifdef TEXTURED
  albedo *= texture(uMainTex, vUv);
#endif
#ifdef VERTEX_LIGHTING
  vec3 light = vAmbient + vSunLight * SunShadow();
#if LIGHTS > 0
  light += LocalLights(normalize(vNormal));
#endif
#else
  vec3 n = normalize(vNormal);
  vec3 light = Ambient(n) + uLightColor * (max(dot(n, uLightToward), 0.0) * SunShadow()) + LocalLights(n);
#endif
  vec3 color = mix(albedo.rgb * light, albedo.rgb, vEmission.w) + vEmission.rgb;
#if FOG_MODE > 0
  float distance = length(vWorld - uCameraPosition);
#if FOG_MODE == 1
  float fog = clamp((distance - uFogParams.y) / max(uFogParams.z - uFogParams.y, 1e-3), 0.0, 1.0);
#elif FOG_MODE == 2
  float fog = 1.0 - exp(-uFogParams.x * distance);
#elif FOG_MODE == 3
  float fog = 1.0 - exp(-pow(uFogParams.x * distance, 2.0));
#endif
#if FOG_MODE == 4
  float fog = SkyFogAmount(distance, uSkyFog.x, uSkyFog.y);
  color = mix(color, texture(uSkyFogColors, gl_FragCoord.xy * uSkyFogScreen.xy + uSkyFogScreen.zw).rgb, fog);
#else
  color = mix(color, uFogColor, fog);
#endif
#endif
  fragColor = vec4(color, albedo.a);
}
)";
}

std::string ShaderSources::ShadowVertex() {
  return Header() + kPlacedVertex + R"(
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0); }
)";
}

std::string ShaderSources::ShadowFragment() {
  return Header() + R"(
void main() {}
)";
}

std::string ShaderSources::FullScreenVertex() {
  return Header() + R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
}

// The sky on a dome around the camera: the sky object's own dome, or our sphere for cameras
// that clear to the sky box. It lies on the far plane (depth 1), so drawn after the opaque
// surfaces with a depth test it shades only the pixels they left empty.
std::string ShaderSources::SkyVertex(bool scattering, bool clouds) {
  return Header() + SkyDefines(scattering, clouds) + kSky + kPlacedVertex + kSkyVertexMain;
}

std::string ShaderSources::SkyTextureVertex(bool scattering, bool clouds) {
  return Header() + SkyDefines(scattering, clouds, true) + kSky + kPlacedVertex + kSkyVertexMain;
}

std::string ShaderSources::SkyFragment(bool scattering, bool clouds) {
  return Header() + SkyDefines(scattering, clouds) + kSky + kSkyFragmentMain;
}

std::string ShaderSources::SkyTextureFragment(bool scattering, bool clouds) {
  return Header() + SkyDefines(scattering, clouds, true) + kSky + kSkyFragmentMain;
}

// The sky from its texture along each pixel's direction, the stars added per pixel where the
// clouds let them through (the texture's alpha).
std::string ShaderSources::SkyFromTextureVertex(bool scattering) {
  return Header() + SkyDefines(scattering, false) + kSky + kPlacedVertex + kSkyVertexMain;
}

std::string ShaderSources::SkyFromTextureFragment(bool scattering, bool stars) {
  return Header() + SkyDefines(scattering, false) + (stars ? "#define SKY_TEXTURE_STARS 1\n" : "") + kSky + R"(
in vec3 vDirection;
in vec3 vColor;
in float vMilkyWay;
uniform samplerCube uSkyTexture;
out vec4 fragColor;
void main() {
  vec4 sky = texture(uSkyTexture, vDirection);
  vec3 c = sky.rgb;
#if defined(SKY_SCATTERING) && defined(SKY_TEXTURE_STARS)
  vec3 d = SkyLocal(vDirection);
  float above = d.y < -0.02 ? 0.0 : 1.0;
  c += Stars(d, vMilkyWay) * _StarfieldIntensity * _StarfieldColorBalance.rgb * (StarNight() * sky.a * above);
#endif
  fragColor = vec4(c, 1.0);
}
)";
}

// The 3D view drawn below the window's size, scaled up to it: within each source texel the
// colour stays flat and only near the texel's edge does it blend into the next (over about one
// window pixel), so edges stay crisp without the blocks of nearest sampling or the blur of plain
// bilinear filtering. One filtered lookup per pixel.
std::string ShaderSources::UpscaleFragment() {
  return Header() + R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uSourceSize;
uniform float uSharpness;
out vec4 fragColor;
void main() {
  vec2 texel = vUv * uSourceSize;
  vec2 base = floor(texel - 0.5) + 0.5;
  vec2 f = clamp((texel - base - 0.5) * uSharpness + 0.5, 0.0, 1.0);
  fragColor = texture(uSource, (base + f) / uSourceSize);
}
)";
}

std::string ShaderSources::CopyFragment() {
  return Header() + R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec4 uTint;
out vec4 fragColor;
void main() { fragColor = texture(uSource, vUv) * uTint; }
)";
}

// The sky's fog over the finished image, drawn as a coarse grid over the viewport so that the
// fog colour (the sky along each pixel's ray) is worked out per vertex. Each pixel's world
// distance comes from the depth texture and the far-plane corner rays (_FrustumCorners, rows
// bottom-left, bottom-right, top-left, top-right); distant surfaces fade into the fog colour.
// Without a source it draws the fog colour alone (the scattering texture for transparent
// surfaces).
std::string ShaderSources::FogVertex(bool scattering) {
  return Header() + SkyDefines(scattering, false) + kSky + R"(
layout(location = 0) in vec2 aCorner;
uniform mat4 _FrustumCorners;
out vec2 vUv;
out vec3 vRay;
out vec3 vFogColor;
vec3 Corner(int row) { return vec3(_FrustumCorners[0][row], _FrustumCorners[1][row], _FrustumCorners[2][row]); }
void main() {
  vUv = aCorner;
  vRay = mix(mix(Corner(0), Corner(1), aCorner.x), mix(Corner(2), Corner(3), aCorner.x), aCorner.y);
  vFogColor = SkyBase(vec3(vRay.x, max(vRay.y, length(vRay) * 0.05), vRay.z));
  gl_Position = vec4(aCorner * 2.0 - 1.0, 0.0, 1.0);
}
)";
}

std::string ShaderSources::FogFragment() {
  return Header() + kSkyFogAmount + R"(
in vec2 vUv;
in vec3 vRay;
in vec3 vFogColor;
uniform sampler2D uSource;
uniform sampler2D uDepth;
uniform int uHasSource;
uniform vec2 uNearFar;
uniform float _FogDistance;
uniform float _FogBlend;
out vec4 fragColor;
void main() {
  if (uHasSource == 0) {
    fragColor = vec4(vFogColor, 1.0);
    return;
  }
  vec4 source = texture(uSource, vUv);
  float depth = texture(uDepth, vUv).r;
  if (depth >= 1.0) {
    fragColor = source;
    return;
  }
  float n = uNearFar.x, f = uNearFar.y;
  float eyeZ = 2.0 * n * f / (f + n - (depth * 2.0 - 1.0) * (f - n));
  float distance = length(vRay) * eyeZ / f;
  float fog = SkyFogAmount(distance, _FogDistance, _FogBlend);
  fragColor = vec4(mix(source.rgb, vFogColor, fog), source.a);
}
)";
}

}  // namespace hs
