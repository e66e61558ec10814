/*
 * Scrolls by shifting the content's anchoredPosition against the viewport. Positions are fractions
 * of the hidden length, read back from the two rectangles instead of being stored, so they follow
 * changes of size or layout. Both dragging and setting a position end in MoveContent, and dragging
 * also goes through SetNormalized to stay in range.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace hs {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

float Min(const Rect& r, int axis) { return axis == kX ? r.xMin() : r.yMin(); }
float Size(const Rect& r, int axis) { return axis == kX ? r.width : r.height; }

}  // namespace

void ScrollRect::Describe(TypeBuilder<ScrollRect>& b) {
  b.Property(
      "enabled", [](ScrollRect& s) { return s.isEnabled(); }, [](ScrollRect& s, bool v) { s.SetEnabled(v); });
  b.Property(
      "horizontalNormalizedPosition", [](ScrollRect& s) { return s.horizontalNormalizedPosition(); },
      [](ScrollRect& s, float v) { s.SetHorizontalNormalizedPosition(v); });
  b.Property(
      "verticalNormalizedPosition", [](ScrollRect& s) { return s.verticalNormalizedPosition(); },
      [](ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); });
}

// Falls back to this object's own rectangle when no viewport is set.
RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return GetComponent<RectTransform>();
}

float ScrollRect::horizontalNormalizedPosition() const { return Normalized(kX); }
void ScrollRect::SetHorizontalNormalizedPosition(float position) { SetNormalized(kX, position); }
float ScrollRect::verticalNormalizedPosition() const { return Normalized(kY); }
void ScrollRect::SetVerticalNormalizedPosition(float position) { SetNormalized(kY, position); }

float ScrollRect::Normalized(int axis) const {
  const RectTransform* c = content();
  const RectTransform* v = viewport();
  if (!c || !v) return 0;
  const Rect content = c->canvasRect(), view = v->canvasRect();
  const float hidden = Size(content, axis) - Size(view, axis);
  // Content that fits has nothing to scroll; returning 0 also avoids dividing by zero.
  if (hidden <= 0) return 0;
  // 0 shows the left or bottom end and 1 the right or top. With 500 units of content in a view of
  // 200, 300 are hidden; content starting 75 below the view's lower edge gives 0.25.
  return (Min(view, axis) - Min(content, axis)) / hidden;
}

void ScrollRect::SetNormalized(int axis, float position) {
  const RectTransform* c = content();
  const RectTransform* v = viewport();
  if (!c || !v) return;
  const Rect content = c->canvasRect(), view = v->canvasRect();
  // Content smaller than the view counts as having nothing hidden, so its left or bottom edge is
  // aligned with the view's.
  const float hidden = std::max(0.f, Size(content, axis) - Size(view, axis));
  const float wantedMin = Min(view, axis) - Mathf::Clamp01(position) * hidden;
  MoveContent(axis, wantedMin - Min(content, axis));
}

// Dragging moves the content with the pointer, then clamps it so no gap opens at either end.
void ScrollRect::OnDrag(const PointerEventData& e) {
  RectTransform* c = content();
  if (!c) return;
  // The pointer delta is in screen pixels, while the content moves in canvas units.
  const float scale = c->scaleFactor();
  for (int axis : {kX, kY}) {
    if ((axis == kX && !horizontal_) || (axis == kY && !vertical_)) continue;
    MoveContent(axis, (axis == kX ? e.delta.x : e.delta.y) / scale);
    // Normalized sees the move just made and may fall outside [0, 1]; writing it back clamps it,
    // so 1.1 pulls the content back to 1.
    SetNormalized(axis, Normalized(axis));
  }
}

void ScrollRect::MoveContent(int axis, float canvasUnits) {
  // Callers must have checked that there is content, as it is used here without a test.
  RectTransform* c = content();
  Vector2 p = c->anchoredPosition();
  (axis == kX ? p.x : p.y) += canvasUnits;
  c->SetAnchoredPosition(p);
}

HS_REGISTER(ScrollRect);

}  // namespace hs
