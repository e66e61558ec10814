#include "rides/FixedTouchField.h"

#include "platform/input/Input.h"
#include "rides/FreeLookCam.h"

namespace hs::game {

void FixedTouchField::OnPointerDown(const PointerEventData& e) {
  Pressed = true;
  PointerId = e.pointerId;
  PointerOld = e.position;
}

void FixedTouchField::OnPointerUp(const PointerEventData&) { Pressed = false; }

void FixedTouchField::MeasureFrom(Vector2 position) {
  TouchDist = position - PointerOld;
  PointerOld = position;
}

void FixedTouchField::Update() {
  if (!Pressed) {
    TouchDist = Vector2::zero;
  } else if (PointerId >= 0 && PointerId < Input::touchCount()) {
    MeasureFrom(Input::GetTouch(PointerId).position);
  } else {
    // The mouse, or a touch that has gone.
    const Vector3 mouse = Input::mousePosition();
    MeasureFrom(Vector2(mouse.x, mouse.y));
  }
  FreeLookCam::touchLook = TouchDist;
}

void FixedTouchField::OnDisable() {
  // A hidden area gets no release: drop the press, and leave no drag behind to keep the camera
  // turning.
  Pressed = false;
  TouchDist = Vector2::zero;
  FreeLookCam::touchLook = Vector2::zero;
}

void FixedTouchField::Describe(TypeBuilder<FixedTouchField>& b) {
  using F = FixedTouchField;
  b.Field("TouchDist", &F::TouchDist);
  b.Field("PointerOld", &F::PointerOld);
  b.Field("PointerId", &F::PointerId);
  b.Field("Pressed", &F::Pressed);
}

HS_REGISTER(FixedTouchField);

}  // namespace hs::game
