/*
 * Supplies a clip rectangle straight from the RectTransform layout; the clipping itself happens
 * where Graphic intersects the enabled masks on its parent chain.
 */
#include "platform/ui/RectMask.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace hs {

void RectMask::Describe(TypeBuilder<RectMask>& b) {
  b.Property(
      "enabled", [](RectMask& m) { return m.isEnabled(); }, [](RectMask& m, bool v) { m.SetEnabled(v); });
}

Rect RectMask::screenRect() const {
  const auto* r = GetComponent<RectTransform>();
  return r ? r->screenRect() : Rect();
}

HS_REGISTER(RectMask);

}  // namespace hs
