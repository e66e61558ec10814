#pragma once

#include "platform/runtime/Engine.h"

namespace hs {

class GameServices;

// Delivers the game-services client's callbacks at the start of each frame, on the main
// thread, and forgets those of a scene that is going away.
class GameServicesSystem : public EngineSystem {
 public:
  // The client is not owned and must outlive the system.
  explicit GameServicesSystem(GameServices& services) : services_(services) {}

  void BeginFrame() override;
  void SceneUnloading(Scene& scene) override;

 private:
  GameServices& services_;
};

}  // namespace hs
