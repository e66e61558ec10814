#include "app/desktop/SkyPass.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/desktop/GlBindingGuard.h"
#include "app/desktop/GlContext.h"
#include "app/desktop/GlMesh.h"
#include "app/desktop/GlProgram.h"
#include "app/desktop/LightSet.h"
#include "app/desktop/ShaderParameters.h"
#include "app/desktop/SurfaceKind.h"
#include "app/desktop/ShaderSources.h"
#include "platform/render/Material.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shader.h"
#include "platform/math/Vector4.h"

namespace hs {
namespace {

// Any size does: the vertex shader puts the sphere on the far plane.
constexpr float kSphereScale = 10;
// The sky texture's face side in texels, and the unit it is read from.
constexpr int kCubeSize = 192;
constexpr int kCubeUnit = 5;

// For each cube face, the view-projection that puts a direction where the texture lookup reads
// it (OpenGL's face layout: rows give the face's s and t and, last, the major axis).
Matrix4x4 FaceViewProjection(int face) {
  static constexpr float kRows[6][3][3] = {
      {{0, 0, -1}, {0, -1, 0}, {1, 0, 0}},  {{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}},
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
      {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}},   {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
  };
  Matrix4x4 m = Matrix4x4::zero;
  for (int col = 0; col < 3; ++col) {
    m(0, col) = kRows[face][0][col];
    m(1, col) = kRows[face][1][col];
    m(2, col) = kRows[face][2][col];
    m(3, col) = kRows[face][2][col];
  }
  return m;
}

GLuint MakeCube() {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_CUBE_MAP, t);
  for (int face = 0; face < 6; ++face)
    glTexImage2D(static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), 0, GL_RGBA8, kCubeSize, kCubeSize, 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
  return t;
}

Vector3 Mix(Vector3 a, Vector3 b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }

float SmoothStep(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

void Upload3(GLint location, Vector3 v) { glUniform3f(location, v.x, v.y, v.z); }

// Our own sky where the sky controller does not run: deep blue at night, pale blue by day, warm
// near the horizon while the sun is low. The sun's light may be out (faded at night) while it
// still gives the hour. A sky box material of a plain colour (the menu's day and night skies) is
// that sky's colour at the zenith, paler towards the horizon.
void SetGradient(GlProgram& p, const Material* material, const LightSet& lights) {
  const float elevation = lights.sunToward().y;
  const float day = SmoothStep(-0.15f, 0.25f, elevation);
  const float low = std::exp(-std::fabs(elevation) * 8) * SmoothStep(-0.2f, 0.f, elevation);
  Vector3 zenith = Mix({0.01f, 0.015f, 0.04f}, {0.22f, 0.42f, 0.78f}, day);
  Vector3 horizon = Mix({0.03f, 0.04f, 0.07f}, {0.68f, 0.78f, 0.9f}, day) + Vector3(0.35f, 0.12f, -0.05f) * low;
  if (material && material == RenderSettings::skybox.get() && SurfaceKind::Of(material) != Surface::Sky) {
    const Color c = material->color();
    zenith = {c.r, c.g, c.b};
    horizon = Mix(zenith, {1, 1, 1}, 0.3f * (c.r + c.g + c.b) / 3 + 0.05f) + Vector3(0.3f, 0.1f, -0.05f) * low * day;
  }
  Upload3(p.Uniform("uZenith"), zenith);
  Upload3(p.Uniform("uHorizon"), horizon);
  Upload3(p.Uniform("uGround"), horizon * 0.45f);
  Upload3(p.Uniform("uSunToward"), lights.sunToward());
  Upload3(p.Uniform("uSunColor"), lights.hasSun() && elevation > -0.05f ? lights.sunColor() : Vector3());
}

InstanceData Placement(Vector3 eye) {
  InstanceData d{};
  const Matrix4x4 m = Matrix4x4::TRS(eye, Quaternion::identity, Vector3::one * kSphereScale);
  std::memcpy(d.model, m.data(), sizeof d.model);
  return d;
}

}  // namespace

SkyPass::SkyPass() = default;

SkyPass::~SkyPass() {
  if (!GlContext::alive()) return;
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
  if (cubeFramebuffer_) glDeleteFramebuffers(1, &cubeFramebuffer_);
  for (const Cube& c : cubes_) glDeleteTextures(1, &c.texture);
}

bool SkyPass::Init(std::string* error) {
  constexpr const char* kNames[] = {"sky", "scattering sky", "cloudy sky"};
  auto build = [&](Variant& v, const std::string& name, const std::string& vertex, const std::string& fragment) {
    v.program = GlProgram::Build(name, vertex, fragment, error);
    if (!v.program) return false;
    v.parameters = std::make_unique<ShaderParameters>(*v.program);
    return true;
  };
  for (int i = 0; i < 3; ++i) {
    if (!build(variants_[i], kNames[i], ShaderSources::SkyVertex(i > 0, i > 1), ShaderSources::SkyFragment(i > 0, i > 1)))
      return false;
    if (!build(intoTexture_[i], std::string(kNames[i]) + " texture", ShaderSources::SkyTextureVertex(i > 0, i > 1),
               ShaderSources::SkyTextureFragment(i > 0, i > 1)))
      return false;
  }
  for (int i = 0; i < 3; ++i) {
    if (!build(fromTexture_[i], "textured sky", ShaderSources::SkyFromTextureVertex(i > 0),
               ShaderSources::SkyFromTextureFragment(i > 0, i > 1)))
      return false;
    fromTexture_[i].program->SetSampler("uSkyTexture", kCubeUnit);
  }
  sphere_ = std::make_unique<GlMesh>(*MeshPrimitives::Sphere(48, 32));
  glGenBuffers(1, &instanceBuffer_);
  glGenFramebuffers(1, &cubeFramebuffer_);
  // ES filters across cube faces always; desktop GL only when asked.
  if (!GlContext::es()) glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
  return true;
}

int SkyPass::VariantFor(const Material* material) const { return Scattering() ? (Clouds(material) ? 2 : 1) : 0; }

SkyPass::Cube& SkyPass::CubeFor(const Material* material) {
  for (Cube& c : cubes_)
    if (c.material == material) return c;
  // Materials of scenes gone by are not told apart from new ones: the oldest texture is reused.
  constexpr size_t kMaxCubes = 4;
  if (cubes_.size() >= kMaxCubes) {
    std::rotate(cubes_.begin(), cubes_.begin() + 1, cubes_.end());
    cubes_.back().material = material;
    cubes_.back().complete = false;
    return cubes_.back();
  }
  Cube cube;
  cube.material = material;
  cube.texture = MakeCube();
  cubes_.push_back(cube);
  return cubes_.back();
}

// One face a frame; a new texture gets all six at once, so it never shows unfilled faces.
void SkyPass::Refresh(Cube& cube, const LightSet& lights) {
  if (cube.frame == frame_ && cube.complete) return;
  cube.frame = frame_;
  const GlBindingGuard saved;
  glBindFramebuffer(GL_FRAMEBUFFER, cubeFramebuffer_);
  glViewport(0, 0, kCubeSize, kCubeSize);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  const int faces = cube.complete ? 1 : 6;
  for (int i = 0; i < faces; ++i) {
    DrawFace(cube, cube.nextFace, lights);
    cube.nextFace = (cube.nextFace + 1) % 6;
  }
  cube.complete = true;
  glEnable(GL_DEPTH_TEST);
}

void SkyPass::DrawFace(Cube& cube, int face, const LightSet& lights) {
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face),
                         cube.texture, 0);
  Variant& v = intoTexture_[VariantFor(cube.material)];
  Apply(v, cube.material, lights);
  glUniformMatrix4fv(v.program->Uniform("uViewProjection"), 1, GL_FALSE, FaceViewProjection(face).data());
  Upload3(v.program->Uniform("uCameraPosition"), Vector3::zero);
  Draw(*sphere_, Placement(Vector3::zero));
}

bool SkyPass::Scattering() { return ShaderParameters::IsGlobalSet("_Br"); }

// The stars show only once the sun is below the horizon (the sky model's StarNight).
bool SkyPass::StarsOut() {
  const Vector4 sun = Shader::GetGlobalVector("_SunDirection");
  const float length = std::sqrt(sun.x * sun.x + sun.y * sun.y + sun.z * sun.z);
  return Shader::GetGlobalFloat("_StarfieldIntensity") > 0 && (length <= 0 || sun.y / length < 0.02f);
}

bool SkyPass::Clouds(const Material* material) {
  return material && material->shader() && material->shader()->name().find("Cloud") != std::string::npos;
}

void SkyPass::Apply(Variant& variant, const Material* material, const LightSet& lights) {
  variant.program->Use();
  SetGradient(*variant.program, material, lights);
  variant.parameters->Upload(material);
}

void SkyPass::DrawBackground(const Matrix4x4& viewProjection, Vector3 eye, const LightSet& lights) {
  DrawDomes({MeshPass::SkyItem{sphere_.get(), Placement(eye), RenderSettings::skybox.get()}}, viewProjection, eye,
            lights);
}

// Domes follow the camera and are pushed onto the far plane by the vertex shader. They are
// drawn after the opaque city, tested against its depth without writing it, so each sky pixel
// is shaded once and only where nothing covers it; seen from inside, so no face culling.
void SkyPass::DrawDomes(const std::vector<MeshPass::SkyItem>& domes, const Matrix4x4& viewProjection, Vector3 eye,
                        const LightSet& lights) {
  if (domes.empty()) return;
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  for (const MeshPass::SkyItem& item : domes) {
    Variant* chosen = &variants_[VariantFor(item.material)];
    if (textured_) {
      Cube& cube = CubeFor(item.material);
      Refresh(cube, lights);
      chosen = &fromTexture_[Scattering() ? (StarsOut() ? 2 : 1) : 0];
      glActiveTexture(GL_TEXTURE0 + kCubeUnit);
      glBindTexture(GL_TEXTURE_CUBE_MAP, cube.texture);
      glActiveTexture(GL_TEXTURE0);
    }
    Variant& v = *chosen;
    Apply(v, item.material, lights);
    glUniformMatrix4fv(v.program->Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.data());
    Upload3(v.program->Uniform("uCameraPosition"), eye);
    Draw(*item.mesh, item.instance);
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

void SkyPass::Draw(const GlMesh& mesh, const InstanceData& instance) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(InstanceData), &instance, GL_STREAM_DRAW);
  mesh.BindInstances(instanceBuffer_, 0);
  mesh.DrawInstanced(1);
}

}  // namespace hs
