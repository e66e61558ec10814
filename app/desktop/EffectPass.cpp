/*
 * Collects the full-screen draws a camera's effects ask for and carries them out with either a
 * tinted copy or a fog program. For each camera, Prepare comes first and fills the shared command
 * list and source picture. Then either FoldFog, if CanFoldFog agrees, or Run uses them up, and
 * both leave the list and the source empty for the next camera. Fog serves both ways: in Run it
 * draws over the picture, in FoldFog it fills a small colour texture with no picture at all.
 */
#include "app/desktop/EffectPass.h"

#include <cmath>

#include "app/desktop/FullScreenGrid.h"
#include "app/desktop/FullScreenTriangle.h"
#include "app/desktop/GlProgram.h"
#include "app/desktop/GlTarget.h"
#include "app/desktop/GlTextures.h"
#include "app/desktop/ShaderParameters.h"
#include "app/desktop/ShaderSources.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"

namespace hs {
namespace {

// Fine enough for the fog colour's changes across the sky, coarse enough to be cheap per vertex.
constexpr int kGridColumns = 32;
constexpr int kGridRows = 18;
// The folded fog's colours: two texels per grid cell, read with filtering.
constexpr int kFogColorsWidth = 2 * kGridColumns;
// With a grid of 32 by 18 cells the target is 64 by 36 texels.
constexpr int kFogColorsHeight = 2 * kGridRows;

// Goes by the shader's name containing "Fog", capital letter included. A missing material or
// shader counts as no fog, so such a draw becomes a copy.
bool IsFog(const Material* m) { return m && m->shader() && m->shader()->name().find("Fog") != std::string::npos; }

void SetViewport(Rect r) {
  glViewport(static_cast<GLint>(std::lround(r.x)), static_cast<GLint>(std::lround(r.y)),
             static_cast<GLsizei>(std::lround(r.width)), static_cast<GLsizei>(std::lround(r.height)));
}

void BindTexture(int unit, GLuint texture) {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace

EffectPass::EffectPass(const FullScreenTriangle& triangle, GlTextures& textures)
    : triangle_(triangle), textures_(textures) {}

EffectPass::~EffectPass() = default;

bool EffectPass::Init(std::string* error) {
  copy_ = GlProgram::Build("copy", ShaderSources::FullScreenVertex(), ShaderSources::CopyFragment(), error);
  if (!copy_) return false;
  copy_->SetSampler("uSource", 0);
  // Index 0 is built without scattering and index 1 with it. Fog picks one at each draw, so a
  // change of the setting needs no rebuild.
  for (int scattering = 0; scattering < 2; ++scattering) {
    SkyPass::Variant& v = fog_[scattering];
    v.program = GlProgram::Build("fog", ShaderSources::FogVertex(scattering != 0), ShaderSources::FogFragment(), error);
    if (!v.program) return false;
    // These units must match the ones Fog binds its textures to: the picture on 0, the depth on 1.
    v.program->SetSampler("uSource", 0);
    v.program->SetSampler("uDepth", 1);
    v.parameters = std::make_unique<ShaderParameters>(*v.program);
  }
  grid_ = std::make_unique<FullScreenGrid>(kGridColumns, kGridRows);
  fogColors_ = std::make_unique<GlTarget>(kFogColorsWidth, kFogColorsHeight, false);
  return true;
}

void EffectPass::Prepare(Camera& camera, const std::shared_ptr<RenderTexture>& source) {
  source_ = source;
  ran_ = camera.RunImageEffects(source.get(), camera.targetTexture().get());
  // Taken right after the effects ran, so the list holds their draws when CanFoldFog looks at it.
  commands_ = Graphics::TakeCommands();
}

// Any second draw, or one that reads or writes another texture, needs the finished picture and
// rules folding out. A null destination matches a camera that has no target texture.
bool EffectPass::CanFoldFog(const Camera& camera) const {
  if (RenderSettings::fog || commands_.size() != 1) return false;
  const BlitCommand& c = commands_.front();
  return IsFog(c.material.get()) && c.source == source_ && c.destination == camera.targetTexture();
}

MeshPass::SkyFog EffectPass::FoldFog(const Camera& camera, Rect viewport, const LightSet& lights) {
  // A copy, not a reference: the next line destroys the list, while the command and its material
  // are needed to the end.
  const BlitCommand fog = commands_.front();
  commands_.clear();
  source_.reset();
  fogColors_->Bind();
  glViewport(0, 0, kFogColorsWidth, kFogColorsHeight);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Zero for both textures: the surfaces have not been drawn yet, so there is neither a picture
  // nor a depth to read.
  Fog(fog, camera, 0, 0, lights);
  const Material* m = fog.material.get();
  return MeshPass::SkyFog{fogColors_->colorTexture(), viewport, ShaderParameters::Number(m, "_FogDistance", 0),
                          ShaderParameters::Number(m, "_FogBlend", 0)};
}

// Needs the source that Prepare stored, so it cannot follow FoldFog, which drops it.
void EffectPass::Run(const Camera& camera, GlTarget& own, Rect viewport, const LightSet& lights) {
  GlTarget& drawn = textures_.TargetFor(*source_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Every draw gets the depth of the camera's own picture, even when its colour source is an
  // intermediate texture.
  for (const BlitCommand& c : commands_) Execute(c, camera, own, viewport, drawn.depthTexture(), lights);
  // With no effect run, nothing has moved the picture to the real target, so it is copied there.
  // Effects that did run are relied on to do this with their own draws.
  if (ran_ == 0) {
    own.Bind();
    Copy(drawn.colorTexture(), viewport);
  }
  glEnable(GL_DEPTH_TEST);
  commands_.clear();
  source_.reset();
}

void EffectPass::Copy(GLuint texture, Rect viewport) {
  copy_->Use();
  glUniform4f(copy_->Uniform("uTint"), 1, 1, 1, 1);
  BindTexture(0, texture);
  SetViewport(viewport);
  triangle_.Draw();
}

void EffectPass::Execute(const BlitCommand& c, const Camera& camera, GlTarget& own, Rect viewport, GLuint depth,
                         const LightSet& lights) {
  // A null destination stands for the camera's real target.
  GlTarget& to = c.destination ? textures_.TargetFor(*c.destination) : own;
  const GLuint source = c.source ? textures_.TextureFor(*c.source) : 0;
  to.Bind();
  // A texture is filled from edge to edge, while the real target is touched only inside the
  // camera's viewport.
  SetViewport(c.destination ? Rect(0, 0, static_cast<float>(to.width()), static_cast<float>(to.height())) : viewport);
  // Comes before the check for a missing source, because fog can be drawn without a picture and a
  // copy cannot.
  if (IsFog(c.material.get())) {
    Fog(c, camera, source, depth, lights);
    return;
  }
  if (!source) return;
  const Color tint = c.material ? c.material->color() : Color::white;
  copy_->Use();
  glUniform4f(copy_->Uniform("uTint"), tint.r, tint.g, tint.b, tint.a);
  BindTexture(0, source);
  triangle_.Draw();
}

void EffectPass::Fog(const BlitCommand& c, const Camera& camera, GLuint source, GLuint depth, const LightSet& lights) {
  SkyPass::Variant& v = fog_[SkyPass::Scattering() ? 1 : 0];
  SkyPass::Apply(v, c.material.get(), lights);
  glUniform1i(v.program->Uniform("uHasSource"), source ? 1 : 0);
  glUniform2f(v.program->Uniform("uNearFar"), camera.nearClipPlane(), camera.farClipPlane());
  BindTexture(0, source);
  BindTexture(1, depth);
  grid_->Draw();
  // Takes the depth texture off its unit, so it is not still bound for reading when its target is
  // next drawn into.
  BindTexture(1, 0);
}

}  // namespace hs
