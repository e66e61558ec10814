/*
 * Measures how far the main camera is from a block's area and swaps the block's mesh when a limit
 * is crossed. LateUpdate decides and Show applies it, with `shown_` keeping the mesh from being
 * set again while the state stays the same.
 */
#include "scenes/city/DetailSwitch.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace scenes {

HS_REGISTER(DetailSwitch);

void DetailSwitch::LateUpdate() {
  const hs::Camera* camera = hs::Camera::main();
  if (!camera) return;
  const hs::Vector3 p = camera->transform()->position();
  // Zero while the camera is within the area on this axis: for x0 = 10 and x1 = 50, a camera at 0
  // gives 10 and one at 30 gives 0. Height is left out.
  const float dx = std::max({area.x0 - p.x, 0.f, p.x - area.x1});
  const float dz = std::max({area.z0 - p.z, 0.f, p.z - area.z1});
  const float distance = std::sqrt(dx * dx + dz * dz);
  // Between 170 and 190 m neither test passes and the state is kept, so a view hovering near the
  // limit causes no flicker.
  if (shown_ != 1 && distance < kNear) Show(true);
  if (shown_ != 0 && distance > kNear + kHysteresis) Show(false);
}

void DetailSwitch::Show(bool detail) {
  shown_ = detail ? 1 : 0;
  if (auto* filter = GetComponent<hs::MeshFilter>()) filter->SetMesh(detail ? detailed : plain);
  if (extras) extras->SetActive(detail);
}

void DetailSwitch::Describe(hs::TypeBuilder<DetailSwitch>& b) {
  b.Field("extras", &DetailSwitch::extras);
  b.Property("detailed", [](DetailSwitch& s) { return s.shown_ == 1; });
}

}  // namespace scenes
