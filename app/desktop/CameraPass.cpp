#include "app/desktop/CameraPass.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/EffectPass.h"
#include "app/desktop/Frustum.h"
#include "app/desktop/GlTarget.h"
#include "app/desktop/GlTextures.h"
#include "app/desktop/LightSet.h"
#include "app/desktop/MeshPass.h"
#include "app/desktop/ShaderSources.h"
#include "app/desktop/ShadowPass.h"
#include "app/desktop/SkyPass.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace hs {
namespace {

bool HasImageEffects(const Camera& camera) {
  for (const auto& c : camera.gameObject()->components())
    if (c->hasRenderImage() && c->isActiveAndEnabled()) return true;
  return false;
}

// The scissor keeps the clear within the camera's part of the target.
void SetViewport(Rect r) {
  const auto x = static_cast<GLint>(std::lround(r.x)), y = static_cast<GLint>(std::lround(r.y));
  const auto w = static_cast<GLsizei>(std::lround(r.width)), h = static_cast<GLsizei>(std::lround(r.height));
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
}

// The clear is limited to the camera's rect (a scissor), as a camera never touches pixels
// outside its own part of the target.
void Clear(const Camera& camera) {
  const CameraClearFlags flags = camera.clearFlags();
  if (flags == CameraClearFlags::Nothing) return;
  glDepthMask(GL_TRUE);
  if (flags == CameraClearFlags::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT);
    return;
  }
  const Color c = camera.backgroundColor();
  glClearColor(c.r, c.g, c.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// With a draw distance, the fog is complete a little before it, so what is left out is never
// seen to end.
MeshPass::SkyFog CloseFogWithin(MeshPass::SkyFog fog, const MeshPass::Quality& quality) {
  if (quality.drawDistance <= 0) return fog;
  fog.distance = std::min(fog.distance, quality.drawDistance * 0.9f);
  fog.blend = std::max(fog.blend, 0.5f);
  return fog;
}

}  // namespace

CameraPass::CameraPass(MeshPass& meshes, ShadowPass& shadows, SkyPass& sky, EffectPass& effects, GlTextures& textures,
                       LightSet& lights)
    : meshes_(meshes), shadows_(shadows), sky_(sky), effects_(effects), textures_(textures), lights_(lights) {}

void CameraPass::Render(Camera& camera, GlTarget& screen, float scale) {
  GlTarget& own = camera.targetTexture() ? textures_.TargetFor(*camera.targetTexture()) : screen;
  const Rect full = camera.pixelRect();
  const float s = camera.targetTexture() ? 1.f : scale;
  const Rect viewport(full.x * s, full.y * s, full.width * s, full.height * s);
  if (viewport.width < 1 || viewport.height < 1) return;
  if (!HasImageEffects(camera)) {
    Draw(camera, own, viewport, Fog::None);
    return;
  }
  // Effects read what the camera drew, so it draws into a pooled target of its own size first,
  // unless its only effect is the sky's fog, which its surfaces then shade themselves.
  auto source = RenderTexture::GetTemporary(static_cast<int>(std::lround(viewport.width)),
                                            static_cast<int>(std::lround(viewport.height)), 24);
  effects_.Prepare(camera, source);
  if (effects_.CanFoldFog(camera)) {
    Draw(camera, own, viewport, Fog::Folded);
  } else {
    Draw(camera, textures_.TargetFor(*source), Rect(0, 0, viewport.width, viewport.height), Fog::None);
    effects_.Run(camera, own, viewport, lights_);
  }
  RenderTexture::ReleaseTemporary(source.get());
}

// The shadow map and the folded fog's colours are drawn first, into their own targets.
void CameraPass::Draw(Camera& camera, GlTarget& target, Rect viewport, Fog fog) {
  const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
  const Frustum frustum(viewProjection);
  const Vector3 eye = camera.transform()->position();
  if (camera.ownLight())
    lights_.GatherSteady();
  else
    lights_.Gather(eye, frustum);
  shadows_.Render(camera, lights_, meshes_);
  meshes_.SetSkyFog(fog == Fog::Folded ? CloseFogWithin(effects_.FoldFog(camera, viewport, lights_), meshes_.quality())
                                       : MeshPass::SkyFog());
  meshes_.Collect(camera, frustum);
  target.Bind();
  SetViewport(viewport);
  Clear(camera);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // The sky goes between the opaque and the transparent surfaces: after the first, so only
  // uncovered pixels pay for it; before the second, which blend over it.
  const bool dome = !meshes_.skyItems().empty();
  meshes_.DrawOpaque(viewProjection, lights_, eye);
  if (camera.clearFlags() == CameraClearFlags::Skybox && !dome) sky_.DrawBackground(viewProjection, eye, lights_);
  sky_.DrawDomes(meshes_.skyItems(), viewProjection, eye, lights_);
  meshes_.DrawTransparent(viewProjection, lights_, eye);
  meshes_.SetSkyFog(MeshPass::SkyFog());
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace hs
