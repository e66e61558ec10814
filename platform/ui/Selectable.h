#pragma once
#include "platform/math/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace hs {

class Image;

// The base of interactive widgets: the interactable switch and the tint of the target graphic
// by state (normal, hovered, pressed or lit by another input, disabled = not interactable,
// which shows grey).
class Selectable : public Component, public PointerHandler {
  HS_COMPONENT(Selectable)

 public:
  static void Describe(TypeBuilder<Selectable>& b);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Interactable, enabled and on an active object.
  bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

  // The graphic it tints; by default the first graphic on its own object.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic) { target_ = graphic; }
  // The target graphic as an image (the button's face), or null.
  Image* image() const;

  Color normalColor() const { return normal_; }
  void SetNormalColor(Color c) { normal_ = c; }
  Color highlightedColor() const { return highlighted_; }
  void SetHighlightedColor(Color c) { highlighted_ = c; }
  Color pressedColor() const { return pressed_; }
  void SetPressedColor(Color c) { pressed_ = c; }
  Color disabledColor() const { return disabled_; }
  void SetDisabledColor(Color c) { disabled_ = c; }
  // Shown as pressed while another input does what this control does (a key, a pad button).
  void SetLit(bool lit) { isLit_ = lit; }
  bool isLit() const { return isLit_; }
  // The tint for the current state.
  Color currentTint() const;

  uint8_t pointerEvents() const override { return kPointerDown | kPointerUp | kPointerEnter | kPointerExit; }
  void OnPointerDown(const PointerEventData&) override { isPressed_ = true; }
  void OnPointerUp(const PointerEventData&) override { isPressed_ = false; }
  void OnPointerEnter(const PointerEventData&) override { isHovered_ = true; }
  void OnPointerExit(const PointerEventData&) override { isHovered_ = false; }
  void OnDisable() override;

 private:
  bool interactable_ = true;
  Ref<Graphic> target_;
  Color normal_ = Color::white;
  Color highlighted_{0.96f, 0.96f, 0.96f, 1};
  Color pressed_{0.78f, 0.78f, 0.78f, 1};
  Color disabled_{0.78f, 0.78f, 0.78f, 0.5f};
  bool isPressed_ = false;
  bool isHovered_ = false;
  bool isLit_ = false;
};

}  // namespace hs
