/*
 * Works out a widget's tint on request from its interactable switch and the pressed, lit and
 * hovered flags, and finds the graphic that the tint belongs to.
 */
#include "platform/ui/Selectable.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"

namespace hs {

void Selectable::Describe(TypeBuilder<Selectable>& b) {
  b.Property(
      "enabled", [](Selectable& s) { return s.isEnabled(); }, [](Selectable& s, bool v) { s.SetEnabled(v); });
  b.Property(
      "interactable", [](Selectable& s) { return s.interactable(); },
      [](Selectable& s, bool v) { s.SetInteractable(v); });
}

Graphic* Selectable::targetGraphic() const {
  if (Graphic* g = target_.get()) return g;
  return GetComponent<Graphic>();
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic()); }

// The order of the tests is the priority: not interactable beats pressed or lit, which beats
// hovered.
Color Selectable::currentTint() const {
  if (!interactable_) return disabled_;
  if (isPressed_ || isLit_) return pressed_;
  if (isHovered_) return highlighted_;
  return normal_;
}

// A widget that goes away while held or hovered must not come back looking pressed.
void Selectable::OnDisable() {
  // isLit_ is kept, as it is set through SetLit and not by the pointer.
  isPressed_ = false;
  isHovered_ = false;
}

HS_REGISTER(Selectable);

}  // namespace hs
