/*
 * Polls input in Update and passes one lit flag to the Selectables on the same object. No state is
 * kept between updates, so a released input shows at the next Update, and OnDisable clears the
 * flag itself so the control does not stay lit.
 */
#include "platform/ui/ControlHighlight.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/Selectable.h"

namespace hs {
namespace {

// How far an axis must go before its control lights: past the dead zone of a resting stick.
constexpr float kAxisThreshold = 0.3f;

}  // namespace

void ControlHighlight::Describe(TypeBuilder<ControlHighlight>& b) {
  b.Field("virtualButton", &ControlHighlight::virtualButton);
  b.Field("button", &ControlHighlight::button);
  b.Field("axis", &ControlHighlight::axis);
  b.Field("axisDirection", &ControlHighlight::axisDirection);
  b.Property("isLit", [](ControlHighlight& c) { return c.isLit(); });
}

bool ControlHighlight::isLit() const {
  if (!virtualButton.empty() && Input::GetVirtualButton(virtualButton)) return true;
  if (!button.empty() && Input::GetButton(button)) return true;
  if (key != KeyCode::None && Input::GetKey(key)) return true;
  if (otherKey != KeyCode::None && Input::GetKey(otherKey)) return true;
  // Multiplying by the direction makes the wanted side positive: with -1, a raw value of -0.5
  // becomes 0.5 and lights, while +0.5 becomes -0.5 and does not.
  return !axis.empty() && Input::GetAxisRaw(axis) * axisDirection > kAxisThreshold;
}

void ControlHighlight::Update() {
  const bool lit = isLit();
  gameObject()->ForEachComponent<Selectable>([lit](Selectable* s) { s->SetLit(lit); });
}

void ControlHighlight::OnDisable() {
  gameObject()->ForEachComponent<Selectable>([](Selectable* s) { s->SetLit(false); });
}

HS_REGISTER(ControlHighlight);

}  // namespace hs
