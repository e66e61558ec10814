#pragma once
#include "platform/math/Vector2.h"

namespace hs {

class GameObject;

// What a pointer handler is told. Positions are screen pixels from the bottom-left corner.
struct PointerEventData {
  static constexpr int kMousePointerId = -1;

  int pointerId = kMousePointerId;  // the mouse, or a touch's finger id (>= 0)
  Vector2 position;
  Vector2 delta;          // movement since this pointer's previous event
  Vector2 pressPosition;  // where it went down
  bool dragging = false;
  GameObject* pointerPress = nullptr;  // the object that took the press, if any
  GameObject* pointerEnter = nullptr;  // the object under the pointer, if any
};

}  // namespace hs
