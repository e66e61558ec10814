#pragma once
#include "platform/runtime/Engine.h"

namespace hs {

// Runs the physics world inside the frame: one world step per fixed step, then the trigger and
// collision callbacks (docs/engine.md: Frame order). The program registers one instance with the Engine.
class PhysicsSystem final : public EngineSystem {
 public:
  void FixedStep(float fixedDelta) override;
  // An unloading scene sends no exits to its own dying objects.
  void SceneUnloading(Scene& scene) override;
  void SceneLoaded(Scene& scene) override;
};

}  // namespace hs
