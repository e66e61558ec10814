#include "app/desktop/ShadowPass.h"

#include <cmath>

#include "app/desktop/Frustum.h"
#include "app/desktop/GlBindingGuard.h"
#include "app/desktop/GlContext.h"
#include "app/desktop/GlProgram.h"
#include "app/desktop/LightSet.h"
#include "app/desktop/MeshPass.h"
#include "app/desktop/ShaderSources.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Transform.h"

namespace hs {
namespace {

// Half the side of the shadowed square, in metres, and how far ahead of the camera its centre
// lies: the street ahead of a chase camera, and the near blocks.
constexpr float kHalfSide = 80;
constexpr float kAhead = 50;
// Half the depth range along the light: tall buildings far up the light's path still cast.
constexpr float kHalfDepth = 150;
// Below this height of the light over the horizon, shadows would be long smears: none.
constexpr float kLowestLight = 0.1f;
// Keeps lit faces from shadowing themselves (in depth-map units).
constexpr float kDepthBias = 0.0015f;

bool Casts(const Camera& camera, const LightSet& lights) {
  return !camera.targetTexture() && !camera.ownLight() && lights.hasSun() && lights.sunToward().y > kLowestLight;
}

}  // namespace

ShadowPass::ShadowPass() = default;

ShadowPass::~ShadowPass() {
  if (!GlContext::alive()) return;
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (depth_) glDeleteTextures(1, &depth_);
}

bool ShadowPass::Init(std::string* error) {
  program_ = GlProgram::Build("shadow", ShaderSources::ShadowVertex(), ShaderSources::ShadowFragment(), error);
  if (!program_) return false;
  glGenTextures(1, &depth_);
  Allocate();
  const GlBindingGuard saved;
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    *error = "the shadow map's framebuffer is incomplete";
    return false;
  }
  return true;
}

void ShadowPass::SetMapSize(int size) { size_ = size > 0 ? size : 0; }

// New storage for the texture the framebuffer already holds: it stays complete.
void ShadowPass::Allocate() {
  allocated_ = size_;
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // Compared, not read; the nearest texel only, which costs a software rasteriser a quarter
  // of a filtered lookup.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// The light looks along its rays at a square around a point ahead of the camera; that point is
// moved to whole texels in the light's own axes.
Matrix4x4 ShadowPass::LightViewProjection(const Camera& camera, const LightSet& lights) const {
  const Vector3 along = -lights.sunToward();
  const Vector3 up = std::fabs(along.y) > 0.99f ? Vector3::forward : Vector3::up;
  const Matrix4x4 view = Matrix4x4::TRS(Vector3::zero, Quaternion::LookRotation(along, up), Vector3::one).inverse();
  const Transform* t = camera.transform();
  Vector3 ahead = t->forward();
  ahead.y = 0;
  const float flat = ahead.magnitude();
  const Vector3 center = t->position() + (flat > 1e-4f ? ahead / flat * kAhead : Vector3::zero);
  Vector3 c = view.MultiplyPoint3x4(center);
  const float texel = 2 * kHalfSide / static_cast<float>(size_);
  c.x = std::round(c.x / texel) * texel;
  c.y = std::round(c.y / texel) * texel;
  Matrix4x4 projection = Matrix4x4::zero;
  projection(0, 0) = 1 / kHalfSide;
  projection(0, 3) = -c.x / kHalfSide;
  projection(1, 1) = 1 / kHalfSide;
  projection(1, 3) = -c.y / kHalfSide;
  projection(2, 2) = 1 / kHalfDepth;
  projection(2, 3) = -c.z / kHalfDepth;
  projection(3, 3) = 1;
  return projection * view;
}

void ShadowPass::Render(const Camera& camera, const LightSet& lights, MeshPass& meshes) {
  if (size_ == 0 || !Casts(camera, lights)) {
    meshes.SetShadowMap(0, Matrix4x4::identity);
    return;
  }
  if (allocated_ != size_) Allocate();
  const Matrix4x4 lightViewProjection = LightViewProjection(camera, lights);
  meshes.SetShadowMap(0, Matrix4x4::identity);
  meshes.Collect(camera, Frustum(lightViewProjection), true);
  {
    const GlBindingGuard saved;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The border texels keep the cleared far depth: lookups outside the map clamp onto them.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, size_ - 2, size_ - 2);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Both faces cast (thin walls and roofs are single-sided), pushed back a little.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3);
    meshes.DrawDepth(lightViewProjection, *program_);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
  }
  // Into texture coordinates and depth from 0 to 1, with the bias against self-shadowing.
  Matrix4x4 toTexture = Matrix4x4::identity;
  for (int row = 0; row < 3; ++row) {
    toTexture(row, row) = 0.5f;
    toTexture(row, 3) = 0.5f;
  }
  toTexture(2, 3) -= kDepthBias;
  meshes.SetShadowMap(depth_, toTexture * lightViewProjection);
}

}  // namespace hs
