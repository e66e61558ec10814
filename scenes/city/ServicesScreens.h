#pragma once

#include "base/GameNamespace.h"

namespace hs {
class Scene;
}  // namespace hs

namespace hs::game {
class ServicesScreenPanel;
}  // namespace hs::game

namespace scenes {

// The game services' achievements and leaderboard screens, on a canvas of their own over the
// scene's interface, hidden until the game asks the services for one.
class ServicesScreens {
 public:
  static game::ServicesScreenPanel* Build(hs::Scene& scene);
};

}  // namespace scenes
