#pragma once
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class GameObject;
}  // namespace hs

namespace scenes {

// Shows another panel while its own object is shown and hides it with it: the bike shop's page
// brings the profile's score panel along.
class CompanionPanel : public hs::Behaviour {
  HS_COMPONENT(CompanionPanel)

 public:
  hs::Ref<hs::GameObject> companion;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(hs::TypeBuilder<CompanionPanel>& b);
};

}  // namespace scenes
