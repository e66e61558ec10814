#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Text;
}  // namespace hs

namespace hs::game {

// The high-score trio's buttons and texts: points and high score, the point and restart
// buttons, and the services' achievement and leaderboard screens.
class UIScript : public Behaviour {
  HS_COMPONENT(UIScript)

 public:
  Ref<Text> pointsTxt;
  Ref<Text> highscoreTxt;

  // Set at scene start.
  static Ref<UIScript> Instance() { return instance_; }

  void Start() override;

  void GetPoint();
  void Restart();
  void ShowAchievements();
  void ShowLeaderboards();
  void UpdatePointsText();
  void UpdateHighscoreText();

  static void Describe(TypeBuilder<UIScript>& b);

 private:
  static inline Ref<UIScript> instance_;
};

}  // namespace hs::game
