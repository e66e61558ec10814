/*
 * Draws the sky's fog as a pass over its own camera's picture. OnRenderImage asks for depth,
 * computes the far-plane corner rays, optionally renders the fog colour for transparent surfaces,
 * then blits the picture through the scattering material. When layers are excluded it finishes by
 * setting up a second camera through GetTmpCam. The m_camera field ties the two methods together:
 * it names the own camera while GetTmpCam copies from it, and the exclusion camera afterwards.
 */
#include "sky/SkyFogScattering.h"

#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Transform.h"

namespace hs::game {
namespace {

int FrustumCornersId() {
  static const int id = Shader::PropertyToID("_FrustumCorners");
  return id;
}

int ScatteringTextureId() {
  static const int id = Shader::PropertyToID("_ScatteringTexture");
  return id;
}

}  // namespace

Matrix4x4 SkyFogScattering::FrustumCorners(const Camera& camera) {
  const auto corners = camera.CalculateFrustumCorners(Rect(0, 0, 1, 1), camera.farClipPlane(), CameraEye::Mono);
  // The engine lists bottom-left, top-left, top-right, bottom-right.
  constexpr int kRowOfCorner[4] = {0, 2, 3, 1};
  Matrix4x4 m = Matrix4x4::zero;
  for (int i = 0; i < 4; ++i) {
    // TransformVector applies no translation, so the rows are rays from the camera and not
    // positions; the fourth column stays zero.
    const Vector3 ray = camera.transform()->TransformVector(corners[static_cast<size_t>(i)]);
    const int row = kRowOfCorner[i];
    m(row, 0) = ray.x;
    m(row, 1) = ray.y;
    m(row, 2) = ray.z;
  }
  return m;
}

void SkyFogScattering::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
  Camera* own = GetComponent<Camera>();
  // The flag is or-ed in to keep other depth modes, and set before the material check, so depth is
  // requested even on frames that are only copied through.
  if (own) own->SetDepthTextureMode(own->depthTextureMode() | kDepthTextureDepth);
  if (!fogBaseMaterial || !fogScatteringMaterial || !own) {
    Graphics::Blit(source, destination);
    return;
  }
  // Needed on every frame: the last one may have left the exclusion camera here, and GetTmpCam
  // would then copy that camera onto itself.
  m_camera = own;
  const Matrix4x4 corners = FrustumCorners(*own);
  if (applyToTransparent) {
    const auto target = RenderTexture::GetTemporary(own->pixelWidth(), own->pixelHeight(), 0);
    fogBaseMaterial->SetMatrix(FrustumCornersId(), corners);
    Graphics::Blit(nullptr, target.get(), fogBaseMaterial.get(), 0);
    Shader::SetGlobalTexture(ScatteringTextureId(), target);
    RenderTexture::ReleaseTemporary(target.get());
  }
  fogScatteringMaterial->SetMatrix(FrustumCornersId(), corners);
  Graphics::Blit(source, destination, fogScatteringMaterial.get(), 0);
  if (excludeLayers == 0) return;
  m_camera = GetTmpCam();
  // The mask goes on after GetTmpCam has copied the own camera's settings, so the copy cannot
  // replace it.
  m_camera->SetCullingMask(excludeLayers);
}

// Made (or found by name) once, then placed on the own camera and given its settings each time.
Camera* SkyFogScattering::GetTmpCam() {
  Camera* own = GetComponent<Camera>();
  if (!m_tmpCam) {
    if (!m_camera) m_camera = own;
    GameObject* found = GameObject::Find(kExclusionCameraName);
    if (!found) {
      found = GameObject::Create(kExclusionCameraName);
      found->AddComponent<Camera>();
    } else if (!found->GetComponent<Camera>()) {
      Log::Warning(std::string("fog: \"") + kExclusionCameraName + "\" carries no camera; one is added");
      found->AddComponent<Camera>();
    }
    m_tmpCam = found;
  }
  Transform* t = m_tmpCam->transform();
  t->SetPosition(transform()->position());
  t->SetRotation(transform()->rotation());
  t->SetLocalScale(transform()->localScale());
  t->SetParent(transform());
  Camera* camera = m_tmpCam->GetComponent<Camera>();
  camera->CopyFrom(*m_camera);
  // These overrides follow the copy so that it cannot undo them; a depth one above the own
  // camera's makes this camera draw after it.
  camera->SetDepthTextureMode(kDepthTextureNone);
  camera->SetClearFlags(clearFlags);
  camera->SetDepth(own->depth() + 1);
  return camera;
}

void SkyFogScattering::Describe(TypeBuilder<SkyFogScattering>& b) {
  using T = SkyFogScattering;
  b.Field("fogBaseMaterial", &T::fogBaseMaterial);
  b.Field("fogScatteringMaterial", &T::fogScatteringMaterial);
  b.Field("applyToTransparent", &T::applyToTransparent);
  b.Field("excludeLayers", &T::excludeLayers);
  b.Field("clearFlags", &T::clearFlags);
  b.Field("m_tmpCam", &T::m_tmpCam);
  b.Field("m_camera", &T::m_camera);
}

HS_REGISTER(SkyFogScattering);

}  // namespace hs::game
