#pragma once
#include "platform/math/Vector3.h"

namespace scenes {

// Whether a point is close enough to the main camera to be worth animating. The camera's position
// is looked up once a frame; without a camera nothing is near.
class NearViewer {
 public:
  static bool Within(const hs::Vector3& point, float distance);
};

}  // namespace scenes
