#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/render/Rect.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Registry.h"

namespace hs {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
enum class CameraEye { Left, Right, Mono };

// What a camera renders besides colour, for image effects (bits).
enum DepthTextureMode : uint8_t {
  kDepthTextureNone = 0,
  kDepthTextureDepth = 1 << 0,
  kDepthTextureDepthNormals = 1 << 1,
};

// A view of the world. It looks along its object's forward axis (+Z), with +Y up on the screen.
// Screen points are in pixels from the bottom-left corner of the target (the screen, or the
// target texture), with z the distance in front of the camera along its forward axis; viewport
// points are the same in [0, 1] over the camera's rect. The object's scale is ignored.
class Camera final : public Component {
  HS_COMPONENT(Camera)

 public:
  static void Describe(TypeBuilder<Camera>& b);
  ~Camera() override;

  // The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* main();
  // The enabled cameras on active objects in drawing order (by depth; ties in enabling order).
  static std::vector<Camera*> allCameras();

  float fieldOfView() const { return fieldOfView_; }
  // Vertical field of view in degrees, kept within [1e-5, 179].
  void SetFieldOfView(float degrees);
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float distance) { far_ = distance; }
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Half the view's height in world units, for orthographic cameras.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }
  uint32_t cullingMask() const { return cullingMask_; }
  void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
  uint8_t depthTextureMode() const { return depthTextureMode_; }
  void SetDepthTextureMode(uint8_t mode) { depthTextureMode_ = mode; }
  // Null draws to the screen.
  const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }
  // The part of the target drawn to, in viewport units (0, 0, 1, 1 is all of it).
  Rect rect() const { return rect_; }
  void SetRect(Rect rect) { rect_ = rect; }
  // A map's camera draws under a steady light of its own instead of the scene's, so what it
  // shows reads the same at every hour.
  bool ownLight() const { return ownLight_; }
  void SetOwnLight(bool own) { ownLight_ = own; }

  // The drawn part of the target in pixels, and its width over height.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // OpenGL conventions for the backend: the view looks down -Z, depth maps to [-1, 1].
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;

  // The four corners of the view at distance z over the viewport rect, in the camera's own axes
  // (x right, y up, z forward): bottom-left, top-left, top-right, bottom-right. There is one eye.
  std::array<Vector3, 4> CalculateFrustumCorners(Rect viewport, float z, CameraEye eye = CameraEye::Mono) const;

  // Copies every setting of `other` (not its placement).
  void CopyFrom(const Camera& other);

  // Called by the renderer after this camera has drawn into `source`: runs the OnRenderImage of
  // every enabled component on the camera's object in order, chaining them through temporary
  // targets, the last writing `destination`. Returns how many ran; with none the backend copies
  // source to destination itself.
  int RunImageEffects(RenderTexture* source, RenderTexture* destination);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector3 ToLocal(Vector3 world) const;
  Vector3 FromLocal(Vector3 local) const;
  float HalfHeightAt(float z) const;

  float fieldOfView_ = 60;
  float near_ = 0.3f;
  float far_ = 1000;
  bool orthographic_ = false;
  float orthographicSize_ = 5;
  float depth_ = 0;
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color backgroundColor_{0.19f, 0.3f, 0.47f, 0};
  uint32_t cullingMask_ = 0xffffffffu;
  uint8_t depthTextureMode_ = kDepthTextureNone;
  std::shared_ptr<RenderTexture> targetTexture_;
  Rect rect_{0, 0, 1, 1};
  bool ownLight_ = false;
};

}  // namespace hs
