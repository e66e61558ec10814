#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/ui/Text.h"

namespace hs::game {

// The full-screen panel of the ad on screen: which network and kind, the seconds left of a
// rewarded ad, and a close button that always works (a rewarded ad closed early pays nothing).
class AdScreenPanel : public Behaviour {
  HS_COMPONENT(AdScreenPanel)

 public:
  Ref<GameObject> panel;
  Ref<Text> title;
  Ref<Text> countdown;

  void Update() override;
  // The panel's close button.
  void CloseAd();

  static void Describe(TypeBuilder<AdScreenPanel>& b);
};

}  // namespace hs::game
