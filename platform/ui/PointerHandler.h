#pragma once
#include <cstdint>

#include "platform/ui/PointerEventData.h"

namespace hs {

// The pointer events, as bits.
enum PointerEventBits : uint8_t {
  kPointerDown = 1 << 0,
  kPointerUp = 1 << 1,
  kPointerClick = 1 << 2,
  kPointerEnter = 1 << 3,
  kPointerExit = 1 << 4,
  kBeginDrag = 1 << 5,
  kDrag = 1 << 6,
  kEndDrag = 1 << 7,
};

// Mixed into a component that wants pointer events on its object's on-screen area (the area
// of the raycast-target graphics on the object and its children). An event goes to the
// handlers on the nearest object, from the one under the pointer upwards, that takes that
// event; `pointerEvents` says which ones this handler takes. Down, up, click and drag stay with
// the object that took the press; enter and exit go to every object the pointer enters or leaves.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual uint8_t pointerEvents() const = 0;
  // False to receive drags from the first movement instead of after a few pixels.
  virtual bool usesDragThreshold() const { return true; }

  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  // A press and release over the same object, without a drag in between.
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace hs
