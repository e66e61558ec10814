#pragma once
#include <string>

#include "base/GameNamespace.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Ref.h"

namespace hs::game {
class ComponentsController;
}

namespace autoplay {

// Notices a rider who no longer gets anywhere: on foot or riding, they have stayed within a few
// metres of one spot for too long while no panel waited for them. Counted in game seconds, which
// go on across scene loads.
class StandstillWatch {
 public:
  static constexpr double kLimit = 120;  // seconds in one spot that count as stuck

  // The scene's controller; after every scene load (which starts the count afresh).
  void Attach(game::ComponentsController* controller);
  // After every frame: empty, or the failure once the rider has stood for kLimit seconds.
  std::string AfterFrame();

 private:
  hs::Ref<game::ComponentsController> controller_;
  hs::Vector3 spot_;
  double since_ = 0;
  double now_ = 0;
};

}  // namespace autoplay
