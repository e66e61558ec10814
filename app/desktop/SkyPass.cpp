#include "app/desktop/SkyPass.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/desktop/GlContext.h"
#include "app/desktop/GlMesh.h"
#include "app/desktop/GlProgram.h"
#include "app/desktop/LightSet.h"
#include "app/desktop/ShaderParameters.h"
#include "app/desktop/ShaderSources.h"
#include "platform/render/Material.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shader.h"

namespace hs {
namespace {

// Any size does: the vertex shader puts the sphere on the far plane.
constexpr float kSphereScale = 10;

Vector3 Mix(Vector3 a, Vector3 b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }

float SmoothStep(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

void Upload3(GLint location, Vector3 v) { glUniform3f(location, v.x, v.y, v.z); }

// Our own sky before the sky controller runs: deep blue at night, pale blue by day, warm near
// the horizon while the sun is low.
void SetGradient(GlProgram& p, const LightSet& lights) {
  const float elevation = lights.hasSun() ? lights.sunToward().y : 0.6f;
  const float day = SmoothStep(-0.15f, 0.25f, elevation);
  const float low = std::exp(-std::fabs(elevation) * 8) * SmoothStep(-0.2f, 0.f, elevation);
  const Vector3 zenith = Mix({0.01f, 0.015f, 0.04f}, {0.22f, 0.42f, 0.78f}, day);
  const Vector3 horizon = Mix({0.03f, 0.04f, 0.07f}, {0.68f, 0.78f, 0.9f}, day) + Vector3(0.35f, 0.12f, -0.05f) * low;
  Upload3(p.Uniform("uZenith"), zenith);
  Upload3(p.Uniform("uHorizon"), horizon);
  Upload3(p.Uniform("uGround"), horizon * 0.45f);
  Upload3(p.Uniform("uSunToward"), lights.sunToward());
  Upload3(p.Uniform("uSunColor"), elevation > -0.05f ? lights.sunColor() : Vector3());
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
  if (instanceBuffer_ && GlContext::alive()) glDeleteBuffers(1, &instanceBuffer_);
}

bool SkyPass::Init(std::string* error) {
  constexpr const char* kNames[] = {"sky", "scattering sky", "cloudy sky"};
  for (int i = 0; i < 3; ++i) {
    Variant& v = variants_[i];
    v.program = GlProgram::Build(kNames[i], ShaderSources::SkyVertex(i > 0, i > 1),
                                 ShaderSources::SkyFragment(i > 0, i > 1), error);
    if (!v.program) return false;
    v.parameters = std::make_unique<ShaderParameters>(*v.program);
  }
  sphere_ = std::make_unique<GlMesh>(*MeshPrimitives::Sphere(48, 32));
  glGenBuffers(1, &instanceBuffer_);
  return true;
}

bool SkyPass::Scattering() { return ShaderParameters::IsGlobalSet("_Br"); }

bool SkyPass::Clouds(const Material* material) {
  return material && material->shader() && material->shader()->name().find("Cloud") != std::string::npos;
}

void SkyPass::Apply(Variant& variant, const Material* material, const LightSet& lights) {
  variant.program->Use();
  SetGradient(*variant.program, lights);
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
    Variant& v = variants_[Scattering() ? (Clouds(item.material) ? 2 : 1) : 0];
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
