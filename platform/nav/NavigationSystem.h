#pragma once
#include <string>

#include "platform/runtime/Engine.h"

namespace hs {

// Builds the navigation mesh when a scene has loaded, drops it when the scene goes, and moves
// the agents once per frame after the Updates (docs/engine.md: Frame order). The program registers one instance.
class NavigationSystem final : public EngineSystem {
 public:
  NavigationSystem() = default;
  // Keeps built meshes in `cacheDirectory` (the game's data directory) while it lives.
  explicit NavigationSystem(const std::string& cacheDirectory);
  ~NavigationSystem() override;

  void Navigate(float deltaTime) override;
  void SceneUnloading(Scene& scene) override;
  void SceneLoaded(Scene& scene) override;

 private:
  bool keepsMeshes_ = false;
};

}  // namespace hs
