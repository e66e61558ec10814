#pragma once
#include "platform/runtime/Engine.h"

namespace hs {

// Advances every playing source by the frame's real (unscaled) time, so sounds keep their pace
// whatever the game's time scale, and sets what the listener hears of each (docs/engine.md: Sound). It runs at the
// drawing point of the frame, after the frame's scripts have started and stopped sounds. The
// program adds it in both faces: without it, clips never end.
class AudioSystem final : public EngineSystem {
 public:
  void Render() override;
  // One audio step of `realDelta` seconds (tests call it directly).
  static void Step(float realDelta);
};

}  // namespace hs
