/*
 * Fills four text fields from the Prefs store on every enable. Each value goes through a StoredOr
 * overload, which falls back to a default from Constants without writing it back, and is then
 * appended to its title.
 */
#include "missions/SceneControllerUI.h"

#include <string>

#include "base/Constants.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"

namespace hs::game {

namespace {

// The type of the fallback picks the overload, so it must match how the key was stored: an int
// default reads with GetInt and turns, say, 3 into "3".
std::string StoredOr(const std::string& key, int fallback) {
  return std::to_string(Prefs::HasKey(key) ? Prefs::GetInt(key) : fallback);
}

std::string StoredOr(const std::string& key, const std::string& fallback) {
  return Prefs::HasKey(key) ? Prefs::GetString(key) : fallback;
}

}  // namespace

void SceneControllerUI::OnEnable() { DisplayedScore(); }

void SceneControllerUI::DisplayedScore() {
  level->SetText(Constants::levelTitle + StoredOr(Constants::levelNumKey, Constants::defaultLevelNum));
  rank->SetText(Constants::rankTitle + StoredOr(Constants::rankKey, Constants::defaultRankValue));
  earnedAmount->SetText(Constants::amountTitle + StoredOr(Constants::amountKey, Constants::defaultAmount));
  skill->SetText(Constants::skillTitle + StoredOr(Constants::skillKey, Constants::defaultSkillValue));
}

void SceneControllerUI::Describe(TypeBuilder<SceneControllerUI>& b) {
  using T = SceneControllerUI;
  b.Field("level", &T::level);
  b.Field("skill", &T::skill);
  b.Field("earnedAmount", &T::earnedAmount);
  b.Field("rank", &T::rank);
  b.Op("DisplayedScore", &T::DisplayedScore);
}

HS_REGISTER(SceneControllerUI);

}  // namespace hs::game
