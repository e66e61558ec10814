/*
 * Turns the position of one pointer into a stick vector and hands it to two virtual axes and the
 * handle. The first pointer down owns the stick until it lifts or the component is disabled.
 * Changes go through Publish, which keeps the value, axes and handle in step.
 */
#include "platform/ui/VirtualJoystick.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace hs {

void VirtualJoystick::Describe(TypeBuilder<VirtualJoystick>& b) {
  b.Property(
      "enabled", [](VirtualJoystick& j) { return j.isEnabled(); }, [](VirtualJoystick& j, bool v) { j.SetEnabled(v); });
  b.Property(
      "movementRange", [](VirtualJoystick& j) { return j.movementRange(); },
      [](VirtualJoystick& j, float v) { j.SetMovementRange(v); });
  b.Property("value", [](VirtualJoystick& j) { return j.value(); });
}

void VirtualJoystick::SetMovementRange(float range) { movementRange_ = std::max(1.f, range); }

void VirtualJoystick::OnPointerDown(const PointerEventData& e) {
  if (held_) return;  // a second finger does not take the stick over
  held_ = true;
  pointerId_ = e.pointerId;
  // A press away from the centre deflects the stick at once, without waiting for a drag.
  Follow(e.position);
}

void VirtualJoystick::OnDrag(const PointerEventData& e) {
  if (held_ && e.pointerId == pointerId_) Follow(e.position);
}

void VirtualJoystick::OnPointerUp(const PointerEventData& e) {
  if (!held_ || e.pointerId != pointerId_) return;
  held_ = false;
  Publish(Vector2::zero);
}

void VirtualJoystick::OnDisable() {
  if (!held_) return;
  held_ = false;
  Publish(Vector2::zero);
}

void VirtualJoystick::Follow(Vector2 screenPoint) {
  const auto* area = GetComponent<RectTransform>();
  if (!area) return;
  // Dividing by the scale factor turns pixels into canvas units. With range 100 and scale 2, 100
  // pixels right of centre gives 0.5, while 300 gives 1.5, which is cut to 1.
  const Vector2 offset = (screenPoint - area->screenRect().center()) / area->scaleFactor();
  Vector2 v = offset / movementRange_;
  if (v.sqrMagnitude() > 1) v = v.normalized();
  Publish(v);
}

void VirtualJoystick::Publish(Vector2 value) {
  value_ = value;
  Input::SetVirtualAxis(horizontalAxis_, value.x);
  Input::SetVirtualAxis(verticalAxis_, value.y);
  if (RectTransform* h = handle_.get()) h->SetAnchoredPosition(value * movementRange_);
}

HS_REGISTER(VirtualJoystick);

}  // namespace hs
