#pragma once

#include "base/GameNamespace.h"
#include "platform/math/Vector2.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Registry.h"
#include "platform/ui/PointerHandler.h"

namespace hs::game {

// An on-screen area that measures, while it is held, how far the finger (or the mouse) moved
// since the last frame, and hands that drag to the free-look camera.
class FixedTouchField : public Behaviour, public PointerHandler {
  HS_COMPONENT(FixedTouchField)

 public:
  Vector2 TouchDist;
  Vector2 PointerOld;
  int PointerId = 0;
  bool Pressed = false;

  uint8_t pointerEvents() const override { return kPointerDown | kPointerUp; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void Update() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<FixedTouchField>& b);

 private:
  void MeasureFrom(Vector2 position);
};

}  // namespace hs::game
