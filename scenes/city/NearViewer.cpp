/*
 * Compares squared distances, which saves a square root, against a camera position held in static
 * variables and shared by all callers.
 */
#include "scenes/city/NearViewer.h"

#include <cstdint>

#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace scenes {

bool NearViewer::Within(const hs::Vector3& point, float distance) {
  // Starts at the largest value so that the first call looks the camera up.
  static uint64_t frame = ~0ull;
  static bool found = false;
  static hs::Vector3 viewer;
  // A camera that moves after the frame's first call is seen at its new place in the next frame.
  if (frame != hs::Time::frameCount()) {
    frame = hs::Time::frameCount();
    const hs::Camera* camera = hs::Camera::main();
    found = camera != nullptr;
    if (found) viewer = camera->transform()->position();
  }
  return found && (point - viewer).sqrMagnitude() <= distance * distance;
}

}  // namespace scenes
