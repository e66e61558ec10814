/*
 * Forwards button presses to the game manager and the services' screens, and writes the counter
 * and the high score into two texts. Nothing here polls those numbers, so code that changes one
 * has to call the matching update method afterwards.
 */
#include "profile/UIScript.h"

#include <string>

#include "platform/ui/Text.h"
#include "profile/CloudVariables.h"
#include "profile/ManagerScript.h"
#include "profile/PlayGamesScript.h"

namespace hs::game {

// A later instance that starts takes the place of the earlier one behind Instance().
void UIScript::Start() { instance_ = this; }

void UIScript::GetPoint() { ManagerScript::Instance()->IncrementCounter(); }

void UIScript::Restart() { ManagerScript::Instance()->RestartGame(); }

void UIScript::ShowAchievements() { PlayGamesScript::ShowAchievementsUI(); }

void UIScript::ShowLeaderboards() { PlayGamesScript::ShowLeaderboardsUI(); }

// Counter is static, but the buttons above go through the manager's instance, which must exist by
// then.
void UIScript::UpdatePointsText() { pointsTxt->SetText(std::to_string(ManagerScript::Counter)); }

void UIScript::UpdateHighscoreText() { highscoreTxt->SetText(std::to_string(CloudVariables::Highscore)); }

void UIScript::Describe(TypeBuilder<UIScript>& b) {
  using T = UIScript;
  b.Field("pointsTxt", &T::pointsTxt);
  b.Field("highscoreTxt", &T::highscoreTxt);
  b.Field("Instance", static_cast<const Ref<UIScript>*>(&T::instance_));
  b.Op("GetPoint", &T::GetPoint);
  b.Op("Restart", &T::Restart);
  b.Op("ShowAchievements", &T::ShowAchievements);
  b.Op("ShowLeaderboards", &T::ShowLeaderboards);
  b.Op("UpdatePointsText", &T::UpdatePointsText);
  b.Op("UpdateHighscoreText", &T::UpdateHighscoreText);
}

HS_REGISTER(UIScript);

}  // namespace hs::game
