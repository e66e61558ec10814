#pragma once
#include "platform/runtime/Engine.h"

namespace hs {

// Builds the navigation mesh when a scene has loaded, drops it when the scene goes, and moves
// the agents once per frame after the Updates (docs/engine.md: Frame order). The program registers one instance.
class NavigationSystem final : public EngineSystem {
 public:
  void Navigate(float deltaTime) override;
  void SceneUnloading(Scene& scene) override;
  void SceneLoaded(Scene& scene) override;
};

}  // namespace hs
