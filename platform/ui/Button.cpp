/*
 * Lets a click through only while IsInteractable holds, and counts it before raising the event, so
 * a listener reading clickCount already sees its own click.
 */
#include "platform/ui/Button.h"

namespace hs {

void Button::Describe(TypeBuilder<Button>& b) {
  b.Base<Selectable>();
  b.Op("Click", &Button::Click);
  b.Property("clickCount", [](Button& x) { return x.clickCount(); });
}

SubscriptionId Button::AddListener(std::function<void()> listener, const Object* owner) {
  return onClick_.Subscribe(owner, std::move(listener));
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  ++clicks_;
  onClick_.Raise();
  return true;
}

HS_REGISTER(Button);

}  // namespace hs
