#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/ui/PointerHandler.h"

namespace hs {

class RectTransform;

// A scrolling list: `content` moves inside `viewport` (by default the scroll view's own
// rectangle), dragged by a pointer or set through the normalized positions, and always kept
// within its bounds. A normalized position of 0 shows the content's left (bottom) end and 1
// its right (top) end; content no larger than the viewport reads 0. Put a RectMask on the
// viewport to clip the content.
class ScrollRect final : public Component, public PointerHandler {
  HS_COMPONENT(ScrollRect)

 public:
  static void Describe(TypeBuilder<ScrollRect>& b);

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }

  float horizontalNormalizedPosition() const;
  // Kept within [0, 1].
  void SetHorizontalNormalizedPosition(float position);
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);

  uint8_t pointerEvents() const override { return kDrag; }
  void OnDrag(const PointerEventData& e) override;

 private:
  float Normalized(int axis) const;
  void SetNormalized(int axis, float position);
  void MoveContent(int axis, float canvasUnits);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
};

}  // namespace hs
