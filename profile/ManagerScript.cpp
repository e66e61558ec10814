/*
 * Counts points in a static counter and settles them on restart: the score goes to the
 * leaderboard, a new best goes into CloudVariables and to the high score's cloud client, and the
 * counter starts again from zero.
 */
#include "profile/ManagerScript.h"

#include "platform/services/device/Settings.h"
#include "profile/CloudVariables.h"
#include "profile/PlayGames.h"
#include "profile/PlayGamesScript.h"
#include "profile/Saturating.h"
#include "profile/UIScript.h"

namespace hs::game {

void ManagerScript::Start() {
  instance_ = this;
  UIScript::Instance()->UpdateHighscoreText();
}

void ManagerScript::IncrementCounter() {
  Counter = Saturating::Add(Counter, 1);
  UIScript::Instance()->UpdatePointsText();
}

void ManagerScript::RestartGame() {
  PlayGamesScript::AddScoreToLeaderboard(Settings::Get(PlayGames::kLeaderboardId), Counter);
  // The new best is stored before SaveData, which builds its text from CloudVariables::Highscore;
  // an equal score saves nothing.
  if (Counter > CloudVariables::Highscore) {
    CloudVariables::Highscore = Counter;
    PlayGamesScript::Instance()->SaveData();
    UIScript::Instance()->UpdateHighscoreText();
  }
  Counter = 0;
  UIScript::Instance()->UpdatePointsText();
}

void ManagerScript::Describe(TypeBuilder<ManagerScript>& b) {
  using T = ManagerScript;
  b.Field("Counter", &T::Counter);
  b.Field("Instance", static_cast<const Ref<ManagerScript>*>(&T::instance_));
  b.Op("IncrementCounter", &T::IncrementCounter);
  b.Op("RestartGame", &T::RestartGame);
}

HS_REGISTER(ManagerScript);

}  // namespace hs::game
