#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// Starts the first ad network's SDK when the ad object starts.
class InitializeMobileAds : public Behaviour {
  HS_COMPONENT(InitializeMobileAds)

 public:
  void Start() override;

  static void Describe(TypeBuilder<InitializeMobileAds>& b);
};

}  // namespace hs::game
