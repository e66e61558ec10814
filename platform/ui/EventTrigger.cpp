/*
 * Passes pointer callbacks on to the matching events and derives the set it takes from their
 * subscriber counts. The set is worked out afresh on every call, so binding or unbinding a handler
 * changes it with no other step.
 */
#include "platform/ui/EventTrigger.h"

namespace hs {

void EventTrigger::Describe(TypeBuilder<EventTrigger>& b) {
  b.Property(
      "enabled", [](EventTrigger& t) { return t.isEnabled(); }, [](EventTrigger& t, bool v) { t.SetEnabled(v); });
}

uint8_t EventTrigger::pointerEvents() const {
  const struct {
    // A reference, so building the table copies no event.
    const PointerEvent& event;
    PointerEventBits bit;
  } table[] = {{onPointerDown, kPointerDown},
               {onPointerUp, kPointerUp},
               {onPointerClick, kPointerClick},
               {onPointerEnter, kPointerEnter},
               {onPointerExit, kPointerExit},
               {onBeginDrag, kBeginDrag},
               {onDrag, kDrag},
               {onEndDrag, kEndDrag}};
  uint8_t bits = 0;
  for (const auto& row : table)
    if (row.event.subscriberCount() > 0) bits |= row.bit;
  return bits;
}

HS_REGISTER(EventTrigger);

}  // namespace hs
