/*
 * Records which pointers hold the button and mirrors that into one named virtual button of Input.
 */
#include "platform/ui/VirtualButton.h"

#include "platform/input/Input.h"

namespace hs {

void VirtualButton::Describe(TypeBuilder<VirtualButton>& b) {
  b.Property(
      "enabled", [](VirtualButton& v) { return v.isEnabled(); }, [](VirtualButton& v, bool x) { v.SetEnabled(x); });
  b.Property(
      "buttonName", [](VirtualButton& v) { return v.buttonName(); },
      [](VirtualButton& v, std::string x) { v.SetButtonName(x); });
  b.Property("isHeld", [](VirtualButton& v) { return v.isHeld(); });
}

void VirtualButton::SetButtonName(const std::string& name) {
  // Must come before the new name is stored, as Release clears the button under the current name.
  Release();
  buttonName_ = name;
}

void VirtualButton::OnPointerDown(const PointerEventData& e) {
  holders_.insert(e.pointerId);
  Input::SetVirtualButton(buttonName_, true);
}

void VirtualButton::OnPointerUp(const PointerEventData& e) {
  holders_.erase(e.pointerId);
  // With pointers 0 and 1 holding, lifting 0 leaves the button down and lifting 1 releases it.
  if (holders_.empty()) Input::SetVirtualButton(buttonName_, false);
}

// A button hidden while held would otherwise stay down for ever.
void VirtualButton::OnDisable() { Release(); }

void VirtualButton::Release() {
  // An idle button writes nothing, so it does not clear a name that something else has set.
  if (holders_.empty()) return;
  holders_.clear();
  Input::SetVirtualButton(buttonName_, false);
}

HS_REGISTER(VirtualButton);

}  // namespace hs
