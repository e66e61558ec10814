/*
 * Polls the game services each frame for the screen they want shown and, when that changes, fills
 * the matching panel's texts and switches the panels. The achievements text combines the account's
 * unlock records with the stored skill total, while the leaderboard text comes from the account's
 * record alone. Closing goes through the services too, so they stay the one source of which screen
 * is open.
 */
#include "missions/ServicesScreenPanel.h"

#include <algorithm>
#include <cstdio>

#include "base/Constants.h"
#include "missions/AchievementBands.h"
#include "platform/runtime/GameObject.h"
#include "platform/services/cloud/GameServices.h"
#include "platform/services/device/Settings.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "profile/PlayGames.h"

namespace hs::game {

namespace {

// An unset panel is skipped, and one already in the wanted state is left untouched.
void Show(const Ref<GameObject>& panel, bool shown) {
  if (panel && panel->activeSelf() != shown) panel->SetActive(shown);
}

int StoredSkill() { return Prefs::GetInt(Constants::skillKey, Constants::defaultSkillValue); }

}  // namespace

void ServicesScreenPanel::Update() {
  const ServicesScreen screen = GameServices::Active().ShownScreen();
  if (screen == shown_) return;
  shown_ = screen;
  // The records are read once as a screen opens: they change only by play, which it covers.
  if (screen == ServicesScreen::Achievements) FillAchievements();
  if (screen == ServicesScreen::Leaderboard) FillLeaderboard();
  // Both panels are set on every change, so a direct switch between screens hides the old one.
  // Filling comes first, so a panel never opens with its previous texts.
  Show(achievementsPanel, screen == ServicesScreen::Achievements);
  Show(leaderboardPanel, screen == ServicesScreen::Leaderboard);
}

// Hides nothing itself: the panel goes once Update sees that the shown screen has changed.
void ServicesScreenPanel::CloseScreen() { GameServices::Active().CloseScreen(); }

std::string ServicesScreenPanel::AchievementRow(int band, int skill, bool unlocked) {
  const int from = AchievementBands::FromOf(band);
  std::string state = "UNLOCKED";
  if (!unlocked) {
    // Rounds down: 150 skill towards 200 gives 75%, and 199 gives 99%. The long long product
    // cannot overflow, and a start of 0 skips the division. A band whose total is reached but not
    // recorded as unlocked shows 100%.
    const long long percent = from <= 0 ? 100 : std::clamp(100LL * std::max(skill, 0) / from, 0LL, 100LL);
    state = std::to_string(percent) + "%";
  }
  char row[96];
  std::snprintf(row, sizeof row, "Band %02d  %d skill  %s", band, from, state.c_str());
  return row;
}

void ServicesScreenPanel::FillAchievements() {
  std::vector<std::string> unlockedIds;
  for (const AchievementRecord& record : GameServices::Active().AchievementList())
    if (record.unlocked) unlockedIds.push_back(record.id);
  const int skill = StoredSkill();
  int unlocked = 0;
  // Bands start at 1 and rows at 0; the smaller count keeps both lookups in range.
  const int rows = std::min(static_cast<int>(achievementRows.size()), AchievementBands::kBandCount);
  for (int band = 1; band <= rows; ++band) {
    const bool done =
        std::find(unlockedIds.begin(), unlockedIds.end(), AchievementBands::IdOf(band)) != unlockedIds.end();
    unlocked += done ? 1 : 0;
    achievementRows[static_cast<size_t>(band - 1)]->SetText(AchievementRow(band, skill, done));
  }
  achievementsSummary->SetText(std::to_string(unlocked) + " of " + std::to_string(AchievementBands::kBandCount) +
                               " unlocked   ·   your skill " + std::to_string(skill));
}

void ServicesScreenPanel::FillLeaderboard() {
  const std::string id = Settings::Get(PlayGames::kLeaderboardId);
  for (const LeaderboardRecord& record : GameServices::Active().LeaderboardList()) {
    if (record.leaderboardId != id) continue;
    // The account's board holds this player's entry alone.
    leaderboardPlace->SetText("YOUR PLACE: 1 of 1");
    leaderboardScore->SetText("SKILL " + std::to_string(record.score));
    return;
  }
  // Reached when no record carries this leaderboard's identifier, as with an empty list.
  leaderboardPlace->SetText("NOT ON THE BOARD YET");
  leaderboardScore->SetText("Deliver a pizza to post your skill");
}

void ServicesScreenPanel::Describe(TypeBuilder<ServicesScreenPanel>& b) {
  using T = ServicesScreenPanel;
  b.Field("achievementsPanel", &T::achievementsPanel);
  b.Field("achievementsSummary", &T::achievementsSummary);
  b.Field("achievementRows", &T::achievementRows);
  b.Field("leaderboardPanel", &T::leaderboardPanel);
  b.Field("leaderboardPlace", &T::leaderboardPlace);
  b.Field("leaderboardScore", &T::leaderboardScore);
  b.Op("CloseScreen", &T::CloseScreen);
}

HS_REGISTER(ServicesScreenPanel);

}  // namespace hs::game
