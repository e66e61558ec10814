#pragma once

#include "platform/runtime/Engine.h"

namespace hs {

// Plays the ad on screen and delivers the ad networks' callbacks at the start of each frame.
class AdsSystem : public EngineSystem {
 public:
  void BeginFrame() override;
  void SceneUnloading(Scene& scene) override;
};

}  // namespace hs
