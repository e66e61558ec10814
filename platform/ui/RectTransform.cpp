/*
 * Computes an element's rectangle from its anchors, size and pivot. canvasRect and ParentRect call
 * each other up the hierarchy until a root canvas ends the recursion, and the other rectangles and
 * positions derive from that result. Nothing is cached, so a changed anchor or parent shows in the
 * next query, at the cost of a walk per call. Turn and scale stay out of the layout and are
 * gathered separately by screenTransform.
 */
#include "platform/ui/RectTransform.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Canvas.h"

namespace hs {
namespace {

// Null for a nested canvas as well, so such an object is laid out by its RectTransform like an
// ordinary element.
Canvas* RootCanvasOn(const GameObject* g) {
  Canvas* c = g->GetComponent<Canvas>();
  return c && c->isRootCanvas() ? c : nullptr;
}

Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

void RectTransform::Describe(TypeBuilder<RectTransform>& b) {
  b.Property(
      "anchoredPosition", [](RectTransform& r) { return r.anchoredPosition(); },
      [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
  b.Property(
      "sizeDelta", [](RectTransform& r) { return r.sizeDelta(); },
      [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); });
  b.Property(
      "anchorMin", [](RectTransform& r) { return r.anchorMin(); },
      [](RectTransform& r, Vector2 v) { r.SetAnchorMin(v); });
  b.Property(
      "anchorMax", [](RectTransform& r) { return r.anchorMax(); },
      [](RectTransform& r, Vector2 v) { r.SetAnchorMax(v); });
  b.Property(
      "pivot", [](RectTransform& r) { return r.pivot(); }, [](RectTransform& r, Vector2 v) { r.SetPivot(v); });
  b.Property(
      "screenPosition", [](RectTransform& r) { return r.screenPosition(); },
      [](RectTransform& r, Vector2 v) { r.SetScreenPosition(v); });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
}

void RectTransform::Stretch() {
  SetAnchors(Vector2(0, 0), Vector2(1, 1));
  // With anchors at the parent's corners, a zero size delta and offset make the rectangle equal
  // the parent's for any pivot.
  sizeDelta_ = Vector2::zero;
  anchoredPosition_ = Vector2::zero;
}

Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  for (const Transform* t = transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) found = c;
  return found;
}

float RectTransform::scaleFactor() const {
  const Canvas* c = canvas();
  return c ? c->scaleFactor() : 1.f;
}

// Objects without a RectTransform are passed over, so a plain grouping object does not disturb the
// layout. With neither a canvas nor a RectTransform above, the reference resolution stands in as
// the parent.
Rect RectTransform::ParentRect() const {
  for (const Transform* p = transform()->parent(); p; p = p->parent()) {
    const GameObject* g = p->gameObject();
    if (const Canvas* c = RootCanvasOn(g)) return c->rect();
    if (const auto* r = g->GetComponent<RectTransform>()) return r->canvasRect();
  }
  return Rect(0, 0, Canvas::kReferenceResolution.x, Canvas::kReferenceResolution.y);
}

Rect RectTransform::rect() const {
  const Rect r = canvasRect();
  // A 100 x 40 element with pivot (0.5, 0) gives x = -50, y = 0.
  return Rect(-pivot_.x * r.width, -pivot_.y * r.height, r.width, r.height);
}

Rect RectTransform::canvasRect() const {
  // The root canvas ignores its own anchors and takes the whole canvas area.
  if (const Canvas* c = RootCanvasOn(gameObject())) return c->rect();
  const Rect parent = ParentRect();
  // `lo` and `hi` are the anchor points in canvas units. In a 1280 x 720 parent at the origin,
  // anchors (0, 0) and (1, 1) with sizeDelta (-20, -20) give a size of 1260 x 700; a centred pivot
  // with no offset lands at (640, 360), so `min` is (10, 10), a margin of 10 on each side.
  const Vector2 lo = parent.min() + Scale(parent.size(), anchorMin_);
  const Vector2 hi = parent.min() + Scale(parent.size(), anchorMax_);
  const Vector2 size = (hi - lo) + sizeDelta_;
  const Vector2 pivotAt = lo + Scale(hi - lo, pivot_) + anchoredPosition_;
  const Vector2 min = pivotAt - Scale(size, pivot_);
  return Rect(min.x, min.y, size.x, size.y);
}

Rect RectTransform::screenRect() const {
  const Rect r = canvasRect();
  const float s = scaleFactor();
  return Rect(r.x * s, r.y * s, r.width * s, r.height * s);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = screenRect();
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMin(), 0)};
}

// The layout places each element without the transforms, so each one's own turn and scale
// about its laid-out pivot is applied first, then its parent's, up to the canvas.
UiAffine RectTransform::screenTransform() const {
  UiAffine m;
  for (const Transform* t = transform(); t; t = t->parent()) {
    const GameObject* g = t->gameObject();
    // The canvas object's own transform is left out, as are those above it.
    if (RootCanvasOn(g)) break;
    const RectTransform* r = g->GetComponent<RectTransform>();
    const Vector3 scale = t->localScale();
    const bool turned = !(t->localRotation() == Quaternion::identity);
    if (!r || (!turned && scale.x == 1 && scale.y == 1)) continue;
    const float degrees = turned ? t->localEulerAngles().z : 0.f;
    // The newer factor goes on the left so that it acts after those already gathered; swapping the
    // operands would apply the parent's turn before the child's. The pivot can come from the
    // untransformed layout because the ancestors' factors, added later, carry it along.
    m = UiAffine::About(r->screenPosition(), degrees, Vector2(scale.x, scale.y)) * m;
  }
  return m;
}

Vector2 RectTransform::screenPosition() const {
  const Rect r = screenRect();
  return r.min() + Scale(r.size(), pivot_);
}

void RectTransform::SetScreenPosition(Vector2 screenPoint) {
  // Pixels become canvas units here: at a scale of 1.5, a move of 60 pixels adds 40 to
  // anchoredPosition. The anchors stay as they are.
  const Vector2 shift = (screenPoint - screenPosition()) / scaleFactor();
  anchoredPosition_ += shift;
}

void RectTransform::CopyFrom(const RectTransform& other) {
  anchorMin_ = other.anchorMin_;
  anchorMax_ = other.anchorMax_;
  anchoredPosition_ = other.anchoredPosition_;
  sizeDelta_ = other.sizeDelta_;
  pivot_ = other.pivot_;
}

HS_REGISTER(RectTransform);

}  // namespace hs
