/*
 * Puts the stored nitro count on screen: 0 hides both buttons and the bar, 1 or more shows them,
 * and the number is written either way. Refresh also copies that text to the cloud variable.
 */
#include "controller/NitroDisplay.h"

#include "base/NitroCharges.h"
#include "controller/ComponentsController.h"
#include "controller/SceneToggle.h"
#include "platform/ui/Text.h"
#include "profile/CloudVariables.h"

namespace hs::game {

void NitroDisplay::Refresh() {
  ShowCount();
  CloudVariables::NitroValue = NitroCharges::Text();
}

void NitroDisplay::ShowCount() {
  const bool hasNitro = NitroCharges::Count() >= 1;
  SceneToggle::Show(c_.leftNitro, hasNitro);
  SceneToggle::Show(c_.rightNitro, hasNitro);
  SceneToggle::Show(c_.nitroBar, hasNitro);
  c_.nitroValue->SetText(NitroCharges::Text());
}

}  // namespace hs::game
