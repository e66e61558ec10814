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

// The score panel the shops show while open: the stored profile's bare values, refreshed when
// the panel opens and after every profile reconciliation.
class ShopScore : public Behaviour {
  HS_COMPONENT(ShopScore)

 public:
  Ref<Text> amountText;
  Ref<Text> levelText;
  Ref<Text> skillText;
  Ref<Text> rankText;

  void Awake() override;
  void OnEnable() override;

  void OnScoreDataUpdated(Object* source, const EventArgs& e);

  static void Describe(TypeBuilder<ShopScore>& b);

 private:
  void ShowScore();
};

}  // namespace hs::game
