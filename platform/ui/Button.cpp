/*
 * Counts a button's clicks, passes them to its listeners, and offers clicking and keyboard focus
 * as named operations. A pointer click and the "Click" operation both end in Click(), which alone
 * checks interactability. The focus operations are static and go through UiNavigation's shared
 * focus, so they do not depend on which button they are called through.
 */
#include "platform/ui/Button.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/UiNavigation.h"

namespace hs {

void Button::Describe(TypeBuilder<Button>& b) {
  b.Base<Selectable>();
  b.Op("Click", &Button::Click);
  b.Property("clickCount", [](Button& x) { return x.clickCount(); });
  // The keyboard's focus, for scenarios and the console: "Up", "Down", "Left" or "Right".
  b.Op("MoveFocus", &Button::MoveFocus);
  b.Op("StepFocus", &UiNavigation::Step);
  b.Op("SubmitFocus", &UiNavigation::Submit);
  b.Op("FocusedName", &Button::FocusedName);
}

SubscriptionId Button::AddListener(std::function<void()> listener, const Object* owner) {
  return onClick_.Subscribe(owner, std::move(listener));
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  // Counted before the listeners run, so one that reads clickCount() during the first click sees
  // 1, not 0.
  ++clicks_;
  onClick_.Raise();
  return true;
}

bool Button::MoveFocus(const std::string& direction) {
  static const std::pair<const char*, NavigationDirection> names[] = {{"Up", NavigationDirection::Up},
                                                                      {"Down", NavigationDirection::Down},
                                                                      {"Left", NavigationDirection::Left},
                                                                      {"Right", NavigationDirection::Right}};
  for (const auto& [name, d] : names)
    if (direction == name) return UiNavigation::Move(d);
  return false;
}

std::string Button::FocusedName() {
  const Button* b = UiNavigation::focused();
  return b ? b->gameObject()->name() : "";
}

HS_REGISTER(Button);

}  // namespace hs
