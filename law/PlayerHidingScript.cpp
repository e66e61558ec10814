#include "law/PlayerHidingScript.h"

namespace game {

void PlayerHidingScript::Describe(TypeBuilder<PlayerHidingScript>& b) {
  b.EventField("OnHideSuccessEvent", OnHideSuccessEvent);
  b.Field("isPlayerHided", &isPlayerHided);
}

HS_REGISTER(PlayerHidingScript);

}  // namespace game
