#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Text;
}  // namespace hs

namespace hs::game {

// On the scoreboard panel: fills the scoreboard from the stored profile when the panel opens, and
// keeps the always-visible score line of the play screen, hidden while the scoreboard is open.
class ScoreManagement : public Behaviour {
  HS_COMPONENT(ScoreManagement)

 public:
  Ref<Text> scoreboardTitle;
  Ref<Text> level;
  Ref<Text> amount;
  Ref<Text> skill;
  Ref<Text> displayLevel;
  Ref<Text> displayEarnedAmount;
  Ref<Text> displaySkill;
  Ref<Text> displayRank;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnDataUpdated(Object* source, const EventArgs& e);
  // Shows or hides the score line and fills it with the bare stored values.
  void AlwaysDisplayedScore(bool value);

  static void Describe(TypeBuilder<ScoreManagement>& b);
};

}  // namespace hs::game
