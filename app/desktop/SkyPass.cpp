#include "app/desktop/SkyPass.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/FullScreenTriangle.h"
#include "app/desktop/GlContext.h"
#include "app/desktop/GlProgram.h"
#include "app/desktop/LightSet.h"
#include "app/desktop/ShaderParameters.h"
#include "app/desktop/ShaderSources.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace hs {
namespace {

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

}  // namespace

SkyPass::SkyPass(const FullScreenTriangle& triangle) : triangle_(triangle) {}

SkyPass::~SkyPass() {
  if (instanceBuffer_ && GlContext::alive()) glDeleteBuffers(1, &instanceBuffer_);
}

bool SkyPass::Init(std::string* error) {
  background_ = GlProgram::Build("sky", ShaderSources::FullScreenVertex(), ShaderSources::SkyFragment(), error);
  if (!background_) return false;
  dome_ = GlProgram::Build("sky dome", ShaderSources::DomeVertex(), ShaderSources::DomeFragment(), error);
  if (!dome_) return false;
  backgroundParameters_ = std::make_unique<ShaderParameters>(*background_);
  domeParameters_ = std::make_unique<ShaderParameters>(*dome_);
  glGenBuffers(1, &instanceBuffer_);
  return true;
}

void SkyPass::SetSkyUniforms(GlProgram& program, const ShaderParameters& parameters, const Material* material,
                             const LightSet& lights) {
  glUniform1i(program.Uniform("uSkyMode"), ShaderParameters::IsGlobalSet("_Br") ? 1 : 0);
  SetGradient(program, lights);
  parameters.Upload(material);
}

void SkyPass::DrawBackground(const Matrix4x4& viewProjection, Vector3 eye, const LightSet& lights) {
  background_->Use();
  SetSkyUniforms(*background_, *backgroundParameters_, RenderSettings::skybox.get(), lights);
  glUniformMatrix4fv(background_->Uniform("uInverseViewProjection"), 1, GL_FALSE, viewProjection.inverse().data());
  Upload3(background_->Uniform("uCameraPosition"), eye);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  triangle_.Draw();
  glEnable(GL_DEPTH_TEST);
}

// The dome follows the camera and may reach past the far plane: depth clamping keeps it drawn.
// It is drawn before the city without depth, so the city covers it; seen from inside, so no
// face culling.
void SkyPass::DrawDomes(const std::vector<MeshPass::SkyItem>& domes, const Matrix4x4& viewProjection, Vector3 eye,
                        const LightSet& lights) {
  if (domes.empty()) return;
  dome_->Use();
  SetSkyUniforms(*dome_, *domeParameters_, nullptr, lights);
  glUniformMatrix4fv(dome_->Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.data());
  Upload3(dome_->Uniform("uCameraPosition"), eye);
  glEnable(GL_DEPTH_CLAMP);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  for (const MeshPass::SkyItem& item : domes) {
    glBufferData(GL_ARRAY_BUFFER, sizeof(InstanceData), &item.instance, GL_STREAM_DRAW);
    item.mesh->BindInstances(instanceBuffer_, 0);
    item.mesh->DrawInstanced(1);
  }
  glBindVertexArray(0);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_DEPTH_CLAMP);
}

}  // namespace hs
