/*
 * Keeps the list of enabled cameras and does the projection maths between world, viewport and
 * screen space. Points pass from world to camera-local space, then to a 0..1 viewport, then to
 * pixels inside the camera's rectangle; the reverse conversions undo these steps in the opposite
 * order. HalfHeightAt holds the difference between perspective and orthographic views for the
 * point conversions, while projectionMatrix builds each case itself. A camera joins the shared
 * list in OnEnable and leaves it in OnDisable or its destructor, and main and allCameras read that
 * list.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace hs {
namespace {

// Never destroyed: cameras may be destroyed during static destruction, after a plain static.
std::vector<Camera*>& Enabled() {
  static auto* list = new std::vector<Camera*>();
  return *list;
}

// Keeps a division by the distance finite for points in the camera's own plane.
float NonZero(float z) {
  constexpr float kMin = 1e-7f;
  return std::fabs(z) < kMin ? (z < 0 ? -kMin : kMin) : z;
}

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& b) {
  // Writes go through the public setters, so a field of view set by property name is clamped just
  // as one set from code.
  b.Property(
      "enabled", [](Camera& c) { return c.isEnabled(); }, [](Camera& c, bool v) { c.SetEnabled(v); });
  b.Property(
      "fieldOfView", [](Camera& c) { return c.fieldOfView(); }, [](Camera& c, float v) { c.SetFieldOfView(v); });
  b.Property(
      "nearClipPlane", [](Camera& c) { return c.nearClipPlane(); }, [](Camera& c, float v) { c.SetNearClipPlane(v); });
  b.Property(
      "farClipPlane", [](Camera& c) { return c.farClipPlane(); }, [](Camera& c, float v) { c.SetFarClipPlane(v); });
  b.Property(
      "depth", [](Camera& c) { return c.depth(); }, [](Camera& c, float v) { c.SetDepth(v); });
  b.Property(
      "orthographic", [](Camera& c) { return c.orthographic(); }, [](Camera& c, bool v) { c.SetOrthographic(v); });
  b.Property(
      "cullingMask", [](Camera& c) { return c.cullingMask(); }, [](Camera& c, uint32_t v) { c.SetCullingMask(v); });
  b.Property(
      "clearFlags", [](Camera& c) { return c.clearFlags(); },
      [](Camera& c, CameraClearFlags v) { c.SetClearFlags(v); });
  b.Property(
      "backgroundColor", [](Camera& c) { return c.backgroundColor(); },
      [](Camera& c, Color v) { c.SetBackgroundColor(v); });
  // Registered with a getter alone, unlike the properties above.
  b.Property("targetTexture", [](Camera& c) { return std::shared_ptr<Texture>(c.targetTexture()); });
}

// Erasing an absent pointer does nothing, so this is harmless after OnDisable and otherwise keeps
// a dangling pointer out of the list.
Camera::~Camera() { std::erase(Enabled(), this); }

// With several tagged cameras the one enabled earliest wins, since OnEnable appends; null when no
// enabled camera has the tag.
Camera* Camera::main() {
  for (Camera* c : Enabled())
    if (c->CompareTag("MainCamera")) return c;
  return nullptr;
}

// Sorts a copy, leaving the enabling order that main relies on untouched; cameras of equal depth
// stay in that order.
std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras = Enabled();
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
  return cameras;
}

// The limits keep the tangent of the half angle above zero and finite: 179 degrees gives a half
// angle of 89.5, just short of the pole at 90.
void Camera::SetFieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, 1e-5f, 179.f); }

Rect Camera::pixelRect() const {
  const Vector2 size = targetTexture_ ? Vector2(static_cast<float>(targetTexture_->width()),
                                                static_cast<float>(targetTexture_->height()))
                                      : Input::screenSize();
  return Rect(rect_.x * size.x, rect_.y * size.y, rect_.width * size.x, rect_.height * size.y);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

// A rectangle without height yields 1 rather than a division by zero.
float Camera::aspect() const {
  const Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.f;
}

// In perspective the result takes the sign of z, so it is negative behind the camera; in
// orthographic mode z is ignored.
float Camera::HalfHeightAt(float z) const {
  return orthographic_ ? orthographicSize_ : z * std::tan(fieldOfView_ * Mathf::Deg2Rad / 2);
}

// Applies rotation and position but no scale, so local z stays a distance in world units.
// FromLocal is its exact counterpart and must change with it.
Vector3 Camera::ToLocal(Vector3 world) const {
  const Transform* t = transform();
  return Quaternion::Inverse(t->rotation()) * (world - t->position());
}

Vector3 Camera::FromLocal(Vector3 local) const {
  const Transform* t = transform();
  return t->position() + t->rotation() * local;
}

// Local space looks along +z, but the projection expects the view along -z, hence the flip after
// the inverse.
Matrix4x4 Camera::worldToCameraMatrix() const {
  Matrix4x4 flipZ = Matrix4x4::identity;
  flipZ(2, 2) = -1;
  const Transform* t = transform();
  return flipZ * Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one).inverse();
}

// Maps view z of -near to -1 and -far to +1 after the divide by w. In perspective, w is -z through
// p(3, 2): at the near plane the z row gives -near and w gives near, hence -1.
Matrix4x4 Camera::projectionMatrix() const {
  Matrix4x4 p = Matrix4x4::zero;
  const float depth = far_ - near_;
  if (orthographic_) {
    p(0, 0) = 1 / (orthographicSize_ * aspect());
    p(1, 1) = 1 / orthographicSize_;
    p(2, 2) = -2 / depth;
    p(2, 3) = -(far_ + near_) / depth;
    p(3, 3) = 1;
    return p;
  }
  const float f = 1 / std::tan(fieldOfView_ * Mathf::Deg2Rad / 2);
  p(0, 0) = f / aspect();
  p(1, 1) = f;
  p(2, 2) = -(far_ + near_) / depth;
  p(2, 3) = -2 * far_ * near_ / depth;
  p(3, 2) = -1;
  return p;
}

// With a 90 degree field of view and local z = 10 the half height is 10, so local y = 5 lands at
// 0.5 + 5 / 20 = 0.75. The returned z is the unadjusted local depth, which ViewportToWorldPoint
// needs to get back.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 local = ToLocal(world);
  const float halfH = HalfHeightAt(orthographic_ ? 1 : NonZero(local.z));
  const float halfW = halfH * aspect();
  return Vector3(0.5f + local.x / (2 * halfW), 0.5f + local.y / (2 * halfH), local.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const float halfH = HalfHeightAt(viewport.z);
  const float halfW = halfH * aspect();
  return FromLocal(Vector3((viewport.x - 0.5f) * 2 * halfW, (viewport.y - 0.5f) * 2 * halfH, viewport.z));
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect r = pixelRect();
  return Vector3(r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect r = pixelRect();
  // An empty rectangle divides by 1 instead of 0.
  const float w = r.width > 0 ? r.width : 1, h = r.height > 0 ? r.height : 1;
  return Vector3((screen.x - r.x) / w, (screen.y - r.y) / h, screen.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// Corners are in the camera's local space, not the world's, ordered bottom-left, top-left,
// top-right, bottom-right. Viewport 0..1 is remapped to -1..1, so 0.75 becomes half of the half
// extent.
std::array<Vector3, 4> Camera::CalculateFrustumCorners(Rect viewport, float z, CameraEye /*eye*/) const {
  const float halfH = HalfHeightAt(z);
  const float halfW = halfH * aspect();
  auto corner = [&](float vx, float vy) { return Vector3((vx * 2 - 1) * halfW, (vy * 2 - 1) * halfH, z); };
  return {corner(viewport.xMin(), viewport.yMin()), corner(viewport.xMin(), viewport.yMax()),
          corner(viewport.xMax(), viewport.yMax()), corner(viewport.xMax(), viewport.yMin())};
}

// Leaves the transform and the enabled state alone; both cameras then refer to the same target
// texture.
void Camera::CopyFrom(const Camera& other) {
  fieldOfView_ = other.fieldOfView_;
  near_ = other.near_;
  far_ = other.far_;
  orthographic_ = other.orthographic_;
  orthographicSize_ = other.orthographicSize_;
  depth_ = other.depth_;
  clearFlags_ = other.clearFlags_;
  backgroundColor_ = other.backgroundColor_;
  cullingMask_ = other.cullingMask_;
  depthTextureMode_ = other.depthTextureMode_;
  targetTexture_ = other.targetTexture_;
  rect_ = other.rect_;
  ownLight_ = other.ownLight_;
}

int Camera::RunImageEffects(RenderTexture* source, RenderTexture* destination) {
  // Gathered before any effect runs, so the loop below doesn't walk the component list while
  // callbacks execute.
  std::vector<Component*> effects;
  for (const auto& c : gameObject()->components())
    if (c->hasRenderImage() && c->isActiveAndEnabled()) effects.push_back(c.get());
  const int w = source ? source->width() : pixelWidth();
  const int h = source ? source->height() : pixelHeight();
  std::vector<std::shared_ptr<RenderTexture>> temporaries;
  RenderTexture* input = source;
  // Each effect reads its predecessor's output and the last writes to destination: three effects
  // use two temporaries. With no effects nothing is written, and the returned 0 tells the caller
  // so.
  for (size_t i = 0; i < effects.size(); ++i) {
    RenderTexture* output = destination;
    if (i + 1 < effects.size()) {
      temporaries.push_back(RenderTexture::GetTemporary(w, h, 0));
      output = temporaries.back().get();
    }
    effects[i]->OnRenderImage(input, output);
    input = output;
  }
  // Released only after the whole chain has run, because each temporary is still the next effect's
  // input.
  for (auto& t : temporaries) RenderTexture::ReleaseTemporary(t.get());
  return static_cast<int>(effects.size());
}

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }

HS_REGISTER(Camera);

}  // namespace hs
