#pragma once

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Registry.h"

namespace hs {

// Reads every kind of input each frame and keeps what it saw, so scenarios can check on which
// frame an input command took effect.
class RunnerInputProbe final : public Behaviour {
  HS_COMPONENT(RunnerInputProbe)

 public:
  int rideDowns = 0;
  int rideUps = 0;
  int rideHeldFrames = 0;
  bool rideHeld = false;
  int eDowns = 0;
  int eUps = 0;
  bool shiftHeld = false;
  float horizontal = 0;
  bool jumpHeld = false;
  int touches = 0;
  float touchX = 0;
  float mouseX = 0;
  float mouseY = 0;
  int mouseDowns = 0;
  bool mouseHeld = false;

  void Update() override;

  static void Describe(TypeBuilder<RunnerInputProbe>& b);
};

}  // namespace hs
