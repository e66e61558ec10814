/*
 * Copies level, amount, skill and rank from Prefs into the shop panel's texts, without titles.
 * ShowScore does the whole refresh and runs both on enable and on each OnDataUpdate from the
 * profile keeper.
 */
#include "missions/ShopScore.h"

#include <string>

#include "base/Constants.h"
#include "missions/SetPickupAndEndPoints.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"

namespace hs::game {

namespace {
std::string Stored(const std::string& key) { return std::to_string(Prefs::GetInt(key)); }
}  // namespace

void ShopScore::Awake() {
  // Subscribed in Awake rather than OnEnable, so the handler is registered once and not again each
  // time a shop opens the panel.
  SetPickupAndEndPoints::OnDataUpdate.Subscribe(this, &ShopScore::OnScoreDataUpdated);
  // The shops show the panel while they are open.
  gameObject()->SetActive(false);
}

void ShopScore::OnEnable() { ShowScore(); }

void ShopScore::OnScoreDataUpdated(Object*, const EventArgs&) { ShowScore(); }

void ShopScore::ShowScore() {
  levelText->SetText(Stored(Constants::levelNumKey));
  amountText->SetText(Stored(Constants::amountKey));
  skillText->SetText(Stored(Constants::skillKey));
  rankText->SetText(Prefs::GetString(Constants::rankKey));
}

void ShopScore::Describe(TypeBuilder<ShopScore>& b) {
  using T = ShopScore;
  b.Field("amountText", &T::amountText);
  b.Field("levelText", &T::levelText);
  b.Field("skillText", &T::skillText);
  b.Field("rankText", &T::rankText);
}

HS_REGISTER(ShopScore);

}  // namespace hs::game
