#pragma once
#include <string>
#include <vector>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/services/cloud/CloudTypes.h"

namespace hs {
class Text;
}  // namespace hs

namespace hs::game {

// The game services' two screens, drawn from the account's records when the game asks for
// them: the skill achievements, each unlocked or with the player's progress towards it, and the
// skill leaderboard with the player's place and score. Either closes with its close button.
class ServicesScreenPanel : public Behaviour {
  HS_COMPONENT(ServicesScreenPanel)

 public:
  Ref<GameObject> achievementsPanel;
  Ref<Text> achievementsSummary;
  std::vector<Ref<Text>> achievementRows;  // one per skill band, band 1 first
  Ref<GameObject> leaderboardPanel;
  Ref<Text> leaderboardPlace;
  Ref<Text> leaderboardScore;

  void Update() override;
  // The close button of either screen.
  void CloseScreen();

  // A band's row: its skill total and whether it is unlocked, or how far the skill total is.
  static std::string AchievementRow(int band, int skill, bool unlocked);

  static void Describe(TypeBuilder<ServicesScreenPanel>& b);

 private:
  void FillAchievements();
  void FillLeaderboard();

  ServicesScreen shown_ = ServicesScreen::None;
};

}  // namespace hs::game
