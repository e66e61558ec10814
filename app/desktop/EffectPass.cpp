#include "app/desktop/EffectPass.h"

#include <cmath>

#include "app/desktop/FullScreenTriangle.h"
#include "app/desktop/GlProgram.h"
#include "app/desktop/GlTarget.h"
#include "app/desktop/GlTextures.h"
#include "app/desktop/ShaderParameters.h"
#include "app/desktop/ShaderSources.h"
#include "app/desktop/SkyPass.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"

namespace hs {
namespace {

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
  fog_ = GlProgram::Build("fog", ShaderSources::FullScreenVertex(), ShaderSources::FogFragment(), error);
  if (!fog_) return false;
  copy_->SetSampler("uSource", 0);
  fog_->SetSampler("uSource", 0);
  fog_->SetSampler("uDepth", 1);
  fogParameters_ = std::make_unique<ShaderParameters>(*fog_);
  return true;
}

void EffectPass::Run(Camera& camera, const std::shared_ptr<RenderTexture>& source, GlTarget& own, Rect viewport,
                     const LightSet& lights) {
  GlTarget& drawn = textures_.TargetFor(*source);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  const int ran = camera.RunImageEffects(source.get(), camera.targetTexture().get());
  for (const BlitCommand& c : Graphics::TakeCommands()) Execute(c, camera, own, viewport, drawn.depthTexture(), lights);
  if (ran == 0) {
    own.Bind();
    Copy(drawn.colorTexture(), viewport);
  }
  glEnable(GL_DEPTH_TEST);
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
  GlTarget& to = c.destination ? textures_.TargetFor(*c.destination) : own;
  const GLuint source = c.source ? textures_.TextureFor(*c.source) : 0;
  to.Bind();
  SetViewport(c.destination ? Rect(0, 0, static_cast<float>(to.width()), static_cast<float>(to.height())) : viewport);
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
  fog_->Use();
  SkyPass::SetSkyUniforms(*fog_, *fogParameters_, c.material.get(), lights);
  glUniform1i(fog_->Uniform("uHasSource"), source ? 1 : 0);
  glUniform2f(fog_->Uniform("uNearFar"), camera.nearClipPlane(), camera.farClipPlane());
  BindTexture(0, source);
  BindTexture(1, depth);
  triangle_.Draw();
  BindTexture(1, 0);
}

}  // namespace hs
