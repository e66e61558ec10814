#pragma once
#include <functional>
#include <string>

#include "platform/runtime/Event.h"
#include "platform/ui/Selectable.h"

namespace hs {

// A push button. Its click listeners run synchronously, in the order they were added, when a
// press and release land on it or Click() is called, and only while it is active, enabled and
// interactable (docs/engine.md: Interface).
class Button final : public Selectable {
  HS_COMPONENT(Button)

 public:
  static void Describe(TypeBuilder<Button>& b);

  // A listener tied to `owner` stops with it: no listener of a destroyed object is called.
  SubscriptionId AddListener(std::function<void()> listener, const Object* owner = nullptr);
  void RemoveListener(SubscriptionId id) { onClick_.Unsubscribe(id); }
  void RemoveAllListeners() { onClick_.Clear(); }
  int listenerCount() const { return onClick_.subscriberCount(); }

  // Fires the click as a tap would; returns false (and calls nothing) when the button is
  // inactive, disabled or not interactable.
  bool Click();
  // How many clicks have fired.
  uint64_t clickCount() const { return clicks_; }

  // The keyboard focus (UiNavigation) by name of direction; false for an unknown name.
  static bool MoveFocus(const std::string& direction);
  // The focused button's object name, or empty text.
  static std::string FocusedName();

  uint8_t pointerEvents() const override { return Selectable::pointerEvents() | kPointerClick; }
  void OnPointerClick(const PointerEventData&) override { Click(); }

 private:
  Event<void()> onClick_;
  uint64_t clicks_ = 0;
};

}  // namespace hs
