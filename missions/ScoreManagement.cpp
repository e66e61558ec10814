/*
 * Drives two groups of labels from the same Prefs values: the titled scoreboard texts, written on
 * enable, and the bare display line, written through AlwaysDisplayedScore. Enabling hides the line
 * and disabling shows it again, while a profile update raised by SetPickupAndEndPoints rewrites
 * it. Nothing is cached, so each pass reads the store afresh.
 */
#include "missions/ScoreManagement.h"

#include <string>

#include "base/Constants.h"
#include "missions/SetPickupAndEndPoints.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"

namespace hs::game {

namespace {

// Has no default of its own: SetPickupAndEndPoints stores the missing level, amount and skill
// values when it starts.
std::string Stored(const std::string& key) { return std::to_string(Prefs::GetInt(key)); }

// The panel is also disabled while its scene unloads, when the line may already be gone.
void ShowLine(const Ref<Text>& text, bool shown, const std::string& value) {
  if (!text) return;
  text->gameObject()->SetActive(shown);
  text->SetText(value);
}

}  // namespace

void ScoreManagement::Awake() { SetPickupAndEndPoints::OnDataUpdate.Subscribe(this, &ScoreManagement::OnDataUpdated); }

void ScoreManagement::OnEnable() {
  scoreboardTitle->SetText(Constants::scboreboardTitle);
  level->SetText(Constants::levelTitle + Stored(Constants::levelNumKey));
  amount->SetText(Constants::amountTitle + Stored(Constants::amountKey));
  skill->SetText(Constants::skillTitle + Stored(Constants::skillKey));
  AlwaysDisplayedScore(false);
}

// The line returns with values read at this moment, so changes stored while the scoreboard was
// open show up.
void ScoreManagement::OnDisable() { AlwaysDisplayedScore(true); }

void ScoreManagement::OnDataUpdated(Object*, const EventArgs&) { AlwaysDisplayedScore(true); }

void ScoreManagement::AlwaysDisplayedScore(bool value) {
  ShowLine(displayLevel, value, Stored(Constants::levelNumKey));
  ShowLine(displayEarnedAmount, value, Stored(Constants::amountKey));
  ShowLine(displaySkill, value, Stored(Constants::skillKey));
  // The rank is stored as text, so it bypasses Stored, which reads integers.
  ShowLine(displayRank, value, Prefs::GetString(Constants::rankKey));
}

void ScoreManagement::Describe(TypeBuilder<ScoreManagement>& b) {
  using T = ScoreManagement;
  b.Field("scoreboardTitle", &T::scoreboardTitle);
  b.Field("level", &T::level);
  b.Field("amount", &T::amount);
  b.Field("skill", &T::skill);
  b.Field("displayLevel", &T::displayLevel);
  b.Field("displayEarnedAmount", &T::displayEarnedAmount);
  b.Field("displaySkill", &T::displaySkill);
  b.Field("displayRank", &T::displayRank);
  b.Op("AlwaysDisplayedScore", &T::AlwaysDisplayedScore);
}

HS_REGISTER(ScoreManagement);

}  // namespace hs::game
