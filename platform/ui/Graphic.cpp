/*
 * Answers the questions that drawing and pointer hits share: which canvas a graphic belongs to,
 * whether it shows, its tint, its place and its clip. The answers are computed on demand by
 * walking up the parent chain, so moving an object or switching a mask needs no notification.
 * RaycastHit combines them, and subclasses add only what is drawn.
 */
#include "platform/ui/Graphic.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace hs {

void Graphic::Describe(TypeBuilder<Graphic>& b) {
  b.Property(
      "enabled", [](Graphic& g) { return g.isEnabled(); }, [](Graphic& g, bool v) { g.SetEnabled(v); });
  b.Property(
      "color", [](Graphic& g) { return g.color(); }, [](Graphic& g, Color v) { g.SetColor(v); });
  b.Property(
      "raycastTarget", [](Graphic& g) { return g.raycastTarget(); }, [](Graphic& g, bool v) { g.SetRaycastTarget(v); });
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
  Canvas* found = nullptr;
  // The walk goes on past the first match, so the topmost canvas wins over nested ones.
  for (const Transform* t = transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) found = c;
  return found;
}

bool Graphic::isDrawn() const {
  const Canvas* c = canvas();
  return isActiveAndEnabled() && c && c->isActiveAndEnabled();
}

Color Graphic::drawColor() const {
  Color c = color_;
  // Only Selectables on this same object are looked at; if several target this graphic, their
  // tints multiply.
  for (Selectable* s : gameObject()->GetComponents<Selectable>())
    if (s->targetGraphic() == this) c = c * s->currentTint();
  return c;
}

Rect Graphic::screenRect() const {
  const RectTransform* r = rectTransform();
  return r ? r->screenRect() : Rect();
}

// Starts at the graphic's own object, so a mask beside it clips it too. `out` is left untouched
// when the result is false.
bool Graphic::clipRect(Rect& out) const {
  bool clipped = false;
  for (const Transform* t = transform(); t; t = t->parent()) {
    const RectMask* mask = t->gameObject()->GetComponent<RectMask>();
    if (!mask || !mask->isActiveAndEnabled()) continue;
    const Rect r = mask->screenRect();
    out = clipped ? Rect::Intersection(out, r) : r;
    clipped = true;
  }
  return clipped;
}

bool Graphic::RaycastHit(Vector2 screenPoint) const {
  if (!raycastTarget_ || !isDrawn()) return false;
  // A turned or scaled element is hit where it is drawn: the point is taken back into its layout.
  Vector2 local = screenPoint;
  const UiAffine drawn = rectTransform() ? rectTransform()->screenTransform() : UiAffine::Identity();
  if (!drawn.isIdentity()) {
    UiAffine back;
    // A transform that cannot be inverted, such as a zero scale, leaves no area to hit.
    if (!drawn.Invert(back)) return false;
    local = back.Apply(screenPoint);
  }
  if (!screenRect().Contains(local)) return false;
  Rect clip;
  // Mask rectangles come from the layout without turn or scale, so they are tested with the
  // original point, not `local`.
  return !clipRect(clip) || clip.Contains(screenPoint);
}

void Graphic::CopyGraphicFrom(const Graphic& other) {
  color_ = other.color_;
  raycastTarget_ = other.raycastTarget_;
}

HS_REGISTER(Graphic);

}  // namespace hs
