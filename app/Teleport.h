#pragma once
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace hs {

class GameObject;

// Puts an object somewhere at rest: its transform, and its physics body with it.
class Teleport {
 public:
  static void Place(GameObject& object, const Vector3& position, const Quaternion& rotation);
};

}  // namespace hs
