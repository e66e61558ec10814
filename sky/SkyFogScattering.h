#pragma once
#include <cstdint>
#include <memory>

#include "base/GameNamespace.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// The sky's fog over the camera's picture. After the camera has drawn, the scattering material
// tints distant surfaces with the sky's own scattering; its shader rebuilds each pixel's view
// ray from the depth texture and the far-plane corners handed over as "_FrustumCorners".
// Optionally the base material draws the fog colour alone into "_ScatteringTexture" for
// transparent surfaces, and chosen layers are drawn again unfogged by an exclusion camera.
class SkyFogScattering : public Behaviour {
  HS_COMPONENT(SkyFogScattering)

 public:
  static constexpr const char* kExclusionCameraName = "Exclude Fog Scattering";

  std::shared_ptr<Material> fogBaseMaterial;
  std::shared_ptr<Material> fogScatteringMaterial;
  bool applyToTransparent = true;
  uint32_t excludeLayers = 0;
  CameraClearFlags clearFlags = CameraClearFlags::Nothing;

  void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;
  bool hasRenderImage() const override { return true; }

  // The rows are the far plane's corners as world-space rays from the camera: bottom-left,
  // bottom-right, top-left, top-right.
  static Matrix4x4 FrustumCorners(const Camera& camera);

  static void Describe(TypeBuilder<SkyFogScattering>& b);

 private:
  Camera* GetTmpCam();

  Ref<GameObject> m_tmpCam;
  Ref<Camera> m_camera;
};

}  // namespace hs::game
