/*
 * Compares the texts of the scoreboard, the score line, the shop panel and the profile panel with
 * the stored profile. The tests load the city, change preferences, and then cause a refresh by
 * showing a panel, reconciling the data, raising the shop event or calling the display method
 * directly.
 */
#include "base/Constants.h"
#include "missions/SceneControllerUI.h"
#include "missions/ScoreManagement.h"
#include "missions/ShopScore.h"
#include "platform/ui/Text.h"
#include "shops/BikeShopManager.h"
#include "tests/missions/MissionCity.h"

namespace hs::game::test {
namespace {

using ScoreDisplaysTest = MissionCity;

std::string TextOf(const Ref<Text>& text) { return text->text(); }

TEST_F(ScoreDisplaysTest, ScoreboardAndScoreLineShowTheFreshProfile) {
  Load();
  auto& score = *built.scorePanel->GetComponent<ScoreManagement>();
  built.scorePanel->SetActive(false);  // as the game controller does at start
  EXPECT_EQ(TextOf(score.displayLevel), "1");
  EXPECT_EQ(TextOf(score.displayEarnedAmount), "0");
  EXPECT_EQ(TextOf(score.displaySkill), "0");
  EXPECT_EQ(TextOf(score.displayRank), "Bronze I");
  EXPECT_TRUE(score.displayRank->gameObject()->activeSelf());

  // Opening the board fills its labelled texts and hides the line of bare values, so the two take
  // turns until a data update brings the line back.
  built.scorePanel->SetActive(true);
  EXPECT_EQ(TextOf(score.scoreboardTitle), "Scoreboard");
  EXPECT_EQ(TextOf(score.level), "Level: 1");
  EXPECT_EQ(TextOf(score.amount), "Earned Amount: $0");
  EXPECT_EQ(TextOf(score.skill), "Skill: 0");
  EXPECT_FALSE(score.displayLevel->gameObject()->activeSelf());

  // A data update shows the line even while the scoreboard is open.
  Prefs::SetInt(Constants::amountKey, 25);
  keeper().CheckStoredAndCloudData();
  EXPECT_TRUE(score.displayLevel->gameObject()->activeSelf());
  EXPECT_EQ(TextOf(score.displayEarnedAmount), "25");
}

TEST_F(ScoreDisplaysTest, ShopPanelWaitsForAShopAndFollowsEveryUpdate) {
  Load();
  auto& shop = *built.shopScorePanel->GetComponent<ShopScore>();
  EXPECT_FALSE(built.shopScorePanel->activeSelf());
  // Showing the panel is enough to fill it; no update event has been raised yet.
  built.shopScorePanel->SetActive(true);
  EXPECT_EQ(TextOf(shop.levelText), "1");
  EXPECT_EQ(TextOf(shop.rankText), "Bronze I");

  // A purchase changes the store, and the reconciliation after it refreshes the panel.
  Prefs::SetInt(Constants::amountKey, 95);
  BikeShopManager::OnBikeShopDataUpdate.Raise();
  EXPECT_EQ(TextOf(shop.amountText), "95");
  EXPECT_EQ(TextOf(shop.skillText), "0");
}

TEST_F(ScoreDisplaysTest, ProfilePanelShowsDefaultsBeforeAnyProfileExists) {
  Load();
  // Deleted after Load and before the panel is built, so the panel finds no keys and must supply
  // the defaults itself.
  Prefs::DeleteAll();
  GameObject* panel = BuildProfileScorePanel(GameObject::Find("Canvas")->transform());
  auto& ui = *panel->GetComponent<SceneControllerUI>();
  EXPECT_EQ(TextOf(ui.level), "Level: 1");
  EXPECT_EQ(TextOf(ui.rank), "Rank: Bronze I");
  EXPECT_EQ(TextOf(ui.earnedAmount), "Earned Amount: $0");
  EXPECT_EQ(TextOf(ui.skill), "Skill: 0");

  Prefs::SetInt(Constants::levelNumKey, 4);
  Prefs::SetString(Constants::rankKey, "Bronze II");
  // Reads the store again on a direct call, so level 4 and Bronze II replace the defaults shown
  // when the panel was built.
  ui.DisplayedScore();
  EXPECT_EQ(TextOf(ui.level), "Level: 4");
  EXPECT_EQ(TextOf(ui.rank), "Rank: Bronze II");
}

}  // namespace
}  // namespace hs::game::test
