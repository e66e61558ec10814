#pragma once
#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Text;
class Transform;
}  // namespace hs

namespace scenes {

// The settings page of the controls: every action of the control scheme with its two keys and
// its pad button, each a button that waits for the next key or pad button pressed and binds
// it (a key already in use is refused with a message), a button back to the defaults, and the
// controls no one can rebind (the sticks and triggers, the menus' keys). Without a keyboard or
// pad (headless) it says so.
class ControlsPage final : public hs::Behaviour {
  HS_COMPONENT(ControlsPage)

 public:
  static void Describe(hs::TypeBuilder<ControlsPage>& b);
  // Fills `page` with the controls as the scheme has them now.
  static ControlsPage* Build(hs::Transform* page);

  // The caption of each slot button, in the scheme's order, three per action.
  std::vector<hs::Ref<hs::Text>> slotCaptions;
  hs::Ref<hs::Text> message;

  // Waits for the key (slot 0, 1) or pad button (slot 2) of `action`.
  void Rebind(const std::string& action, int slot);
  void ResetToDefaults();
  void OnDisable() override;
  void LateUpdate() override;
};

}  // namespace scenes
