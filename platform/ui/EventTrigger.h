#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Registry.h"
#include "platform/ui/PointerHandler.h"

namespace hs {

// Lets a scene bind handlers to an object's pointer events without a class of its own (a
// button's hover and click sounds). It takes only the events that have subscribers, so the
// others still reach the handlers above it.
class EventTrigger final : public Component, public PointerHandler {
  HS_COMPONENT(EventTrigger)

 public:
  using PointerEvent = Event<void(const PointerEventData&)>;

  static void Describe(TypeBuilder<EventTrigger>& b);

  PointerEvent onPointerDown;
  PointerEvent onPointerUp;
  PointerEvent onPointerClick;
  PointerEvent onPointerEnter;
  PointerEvent onPointerExit;
  PointerEvent onBeginDrag;
  PointerEvent onDrag;
  PointerEvent onEndDrag;

  uint8_t pointerEvents() const override;
  void OnPointerDown(const PointerEventData& e) override { onPointerDown.Raise(e); }
  void OnPointerUp(const PointerEventData& e) override { onPointerUp.Raise(e); }
  void OnPointerClick(const PointerEventData& e) override { onPointerClick.Raise(e); }
  void OnPointerEnter(const PointerEventData& e) override { onPointerEnter.Raise(e); }
  void OnPointerExit(const PointerEventData& e) override { onPointerExit.Raise(e); }
  void OnBeginDrag(const PointerEventData& e) override { onBeginDrag.Raise(e); }
  void OnDrag(const PointerEventData& e) override { onDrag.Raise(e); }
  void OnEndDrag(const PointerEventData& e) override { onEndDrag.Raise(e); }
};

}  // namespace hs
