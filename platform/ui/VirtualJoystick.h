#pragma once
#include <string>

#include "platform/math/Vector2.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/ui/PointerHandler.h"

namespace hs {

class RectTransform;

// An on-screen stick: while dragged it sets two virtual axes (default "Horizontal" and
// "Vertical") to the pointer's offset from the stick's centre over `movementRange` canvas
// units, each within [-1, 1] and together at most 1 long; released, both go back to 0. The
// optional handle follows the pointer within the range.
class VirtualJoystick final : public Component, public PointerHandler {
  HS_COMPONENT(VirtualJoystick)

 public:
  static void Describe(TypeBuilder<VirtualJoystick>& b);

  const std::string& horizontalAxis() const { return horizontalAxis_; }
  void SetHorizontalAxis(const std::string& name) { horizontalAxis_ = name; }
  const std::string& verticalAxis() const { return verticalAxis_; }
  void SetVerticalAxis(const std::string& name) { verticalAxis_ = name; }
  float movementRange() const { return movementRange_; }
  // At least 1 canvas unit.
  void SetMovementRange(float range);
  void SetHandle(RectTransform* handle) { handle_ = handle; }
  Vector2 value() const { return value_; }

  uint8_t pointerEvents() const override { return kPointerDown | kPointerUp | kDrag; }
  bool usesDragThreshold() const override { return false; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnDisable() override;

 private:
  void Follow(Vector2 screenPoint);
  void Publish(Vector2 value);

  std::string horizontalAxis_ = "Horizontal";
  std::string verticalAxis_ = "Vertical";
  float movementRange_ = 100;
  Ref<RectTransform> handle_;
  Vector2 value_;
  int pointerId_ = 0;
  bool held_ = false;
};

}  // namespace hs
