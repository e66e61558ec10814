#pragma once
#include "platform/runtime/Engine.h"

namespace hs {

// Turns the state the sources set into this frame's input at the start of each frame. The
// program adds it to the engine before any system that reads input (the UI pointer system).
class InputSystem final : public EngineSystem {
 public:
  void BeginFrame() override;
};

}  // namespace hs
