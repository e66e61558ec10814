#pragma once
#include <array>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Rect.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Registry.h"
#include "platform/ui/UiAffine.h"

namespace hs {

class Canvas;

// The 2D layout of an interface element, relative to the rectangle of its nearest ancestor
// with a RectTransform (or the whole canvas). The anchors mark fractions of the parent's
// rectangle; with both anchors equal the element has the size `sizeDelta`, otherwise it spans
// the anchors plus `sizeDelta`. Its pivot (fractions of its own rectangle) sits at
// `anchoredPosition` from the anchor point. Lengths are canvas units; the object's Transform
// plays no part in the layout (only its parent chain does); its local rotation and scale turn
// and scale the drawn element about its pivot (screenTransform).
class RectTransform final : public Component {
  HS_COMPONENT(RectTransform)

 public:
  static void Describe(TypeBuilder<RectTransform>& b);

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v) { pivot_ = v; }
  // Both anchors at once.
  void SetAnchors(Vector2 min, Vector2 max);
  // Fills the parent's rectangle.
  void Stretch();

  // The element's rectangle around its pivot, in canvas units: x, y = -pivot * size.
  Rect rect() const;
  // The element's rectangle in canvas units, from the canvas's bottom-left corner.
  Rect canvasRect() const;
  // The same in screen pixels (bottom-left origin).
  Rect screenRect() const;
  // Screen-pixel corners, z = 0: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  // Where the pivot is on the screen; setting it moves the element there.
  Vector2 screenPosition() const;
  void SetScreenPosition(Vector2 screenPoint);
  bool ContainsScreenPoint(Vector2 screenPoint) const { return screenRect().Contains(screenPoint); }
  // How the local rotation (about z) and scale of this element and of its ancestors below the
  // canvas move its laid-out rectangle on the screen: each turns and scales its subtree about
  // its own pivot. Identity for elements that nothing turns or scales.
  UiAffine screenTransform() const;

  // The root canvas this element is drawn on, or null.
  Canvas* canvas() const;
  // Pixels per canvas unit for this element (1 without a canvas).
  float scaleFactor() const;
  void CopyFrom(const RectTransform& other);

 private:
  Rect ParentRect() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace hs
