/*
 * Replays each frame's input as pointer events, touches first and then the mouse, which is
 * compared with the position kept from the previous frame. Unloading a scene drops pointer and
 * focus state.
 */
#include "platform/ui/UiInputSystem.h"

#include "platform/input/Input.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiNavigation.h"

namespace hs {
namespace {

void SendTouch(const Touch& t) {
  switch (t.phase) {
    case TouchPhase::Began:
      UiEvents::PointerDown(t.fingerId, t.position);
      break;
    case TouchPhase::Moved:
      UiEvents::PointerMove(t.fingerId, t.position);
      break;
    case TouchPhase::Ended:
      UiEvents::PointerUp(t.fingerId, t.position);
      break;
    case TouchPhase::Canceled:
      UiEvents::PointerCancel(t.fingerId);
      break;
    case TouchPhase::Stationary:
      break;
  }
}

}  // namespace

void UiInputSystem::BeginFrame() {
  for (int i = 0; i < Input::touchCount(); ++i) SendTouch(Input::GetTouch(i));
  const Vector3 m = Input::mousePosition();
  const Vector2 mouse(m.x, m.y);
  constexpr int kMouse = PointerEventData::kMousePointerId;
  // A pointer in use takes over from the keyboard's focus.
  if (Input::touchCount() > 0 || (mouse != lastMouse_ && lastMouseSeen_)) UiNavigation::Clear();
  // On the first frame lastMouseSeen_ is still false, so a mouse first found at (300, 200) sends a
  // move but does not itself clear the focus.
  if (mouse != lastMouse_) UiEvents::PointerMove(kMouse, mouse);
  lastMouseSeen_ = true;
  lastMouse_ = mouse;
  // Follows the move so that a press starts at the current position, and precedes the release so
  // that a click within one frame gets its down first.
  if (Input::GetMouseButtonDown(0)) UiEvents::PointerDown(kMouse, mouse);
  if (Input::GetMouseButtonUp(0)) UiEvents::PointerUp(kMouse, mouse);
}

// Presses on the old scene's objects must not reach the new one's.
void UiInputSystem::SceneUnloading(Scene&) {
  UiEvents::Reset();
  UiNavigation::Clear();
}

}  // namespace hs
