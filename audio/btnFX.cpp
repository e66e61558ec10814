/*
 * Plays a hover or a click sound through a manager reference that is looked up on first use and
 * kept for later calls.
 */
#include "audio/btnFX.h"

#include "audio/AudioManager.h"

namespace hs::game {

AudioManager* btnFX::Manager() {
  if (!aManager) aManager = AudioManager::Active();
  return aManager;
}

void btnFX::onHoverSound() { Manager()->PlaySound("hoverSound"); }

void btnFX::onClickSound() { Manager()->PlaySound("clickSound"); }

void btnFX::Describe(TypeBuilder<btnFX>& b) {
  b.Field("aManager", &btnFX::aManager);
  b.Op("onHoverSound", &btnFX::onHoverSound);
  b.Op("onClickSound", &btnFX::onClickSound);
}

HS_REGISTER(btnFX);

}  // namespace hs::game
