#include "scenes/city/CompanionPanel.h"

#include "platform/runtime/GameObject.h"

namespace scenes {

void CompanionPanel::OnEnable() {
  if (companion) companion->SetActive(true);
}

void CompanionPanel::OnDisable() {
  // Also called while the scene unloads, when the companion may be gone already.
  if (companion) companion->SetActive(false);
}

void CompanionPanel::Describe(hs::TypeBuilder<CompanionPanel>& b) { b.Field("companion", &CompanionPanel::companion); }

HS_REGISTER(CompanionPanel);

}  // namespace scenes
