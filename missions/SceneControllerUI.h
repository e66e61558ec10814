#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Text;
}  // namespace hs

namespace hs::game {

// A score panel filled from the stored profile when it opens; a missing value shows its default.
class SceneControllerUI : public Behaviour {
  HS_COMPONENT(SceneControllerUI)

 public:
  Ref<Text> level;
  Ref<Text> skill;
  Ref<Text> earnedAmount;
  Ref<Text> rank;

  void OnEnable() override;

  void DisplayedScore();

  static void Describe(TypeBuilder<SceneControllerUI>& b);
};

}  // namespace hs::game
