#pragma once
#include "platform/render/Rect.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Registry.h"

namespace hs {

// Clips the graphics below it (drawing and pointer hits) to its own rectangle: the viewport of
// a scrolling list.
class RectMask final : public Component {
  HS_COMPONENT(RectMask)

 public:
  static void Describe(TypeBuilder<RectMask>& b);
  // Its rectangle in screen pixels (empty without a RectTransform).
  Rect screenRect() const;
};

}  // namespace hs
