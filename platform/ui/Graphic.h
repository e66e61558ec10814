#pragma once
#include "platform/math/Color.h"
#include "platform/render/Rect.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Registry.h"

namespace hs {

class Canvas;
class RectTransform;

// Something drawn on a canvas: a text or an image. It takes its rectangle from the
// RectTransform on its object. Disabling the component hides this graphic only; its object,
// children and scripts go on (docs/engine.md: Interface). A graphic that is a raycast target catches pointer events.
class Graphic : public Component {
  HS_COMPONENT(Graphic)

 public:
  static void Describe(TypeBuilder<Graphic>& b);

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  RectTransform* rectTransform() const;
  // The root canvas this graphic is drawn on, or null.
  Canvas* canvas() const;
  // Enabled, on an active object, under an enabled canvas.
  bool isDrawn() const;
  // The colour to draw with: the graphic's colour times the tint of a selectable (a button)
  // that uses it as its target graphic, so a non-interactable button shows grey.
  Color drawColor() const;
  // Where it is drawn, in screen pixels (empty without a RectTransform).
  Rect screenRect() const;
  // The intersection of the rectangles of the enabled RectMasks above it; false when none clips.
  bool clipRect(Rect& out) const;
  // Whether a pointer at this screen point lands on this graphic (drawn, a raycast target,
  // inside its rectangle and its clip).
  bool RaycastHit(Vector2 screenPoint) const;

 protected:
  void CopyGraphicFrom(const Graphic& other);

 private:
  Color color_ = Color::white;
  bool raycastTarget_ = true;
};

}  // namespace hs
