#pragma once
#include "platform/math/Vector2.h"

namespace hs {

class Graphic;

// Turns pointer positions into interface events: finds the topmost raycast-target graphic under
// a screen point (canvases by sorting order, then drawing order) and sends down, up, click,
// enter, exit and drag to the pointer handlers (see PointerHandler). Buttons click through it.
// Pointers are the mouse (id -1) and touches (finger id); positions are screen pixels from the
// bottom-left corner. UiInputSystem feeds it from Input every frame; tests and tools may call
// it directly.
class UiEvents {
 public:
  // Pixels a pressed pointer must move before a drag starts (and the click is off).
  static constexpr float kDragThreshold = 10;

  static Graphic* Raycast(Vector2 screenPoint);

  static void PointerDown(int pointerId, Vector2 position);
  static void PointerMove(int pointerId, Vector2 position);
  static void PointerUp(int pointerId, Vector2 position);
  // Ends a press without a click (a touch the system took away).
  static void PointerCancel(int pointerId);
  // Whether the pointer is over a raycast-target graphic (so it should not act on the world).
  static bool IsPointerOverUi(int pointerId);
  // Forgets every pointer (tests, scene changes).
  static void Reset();
};

}  // namespace hs
