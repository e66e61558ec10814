#pragma once
#include "platform/math/Vector2.h"
#include "platform/runtime/Engine.h"

namespace hs {

// Sends this frame's touches and mouse to the interface (UiEvents) at the start of each frame
// (a pointer in use ends the keyboard focus),
// so the desktop and the scenario runner only feed Input. Add it after the InputSystem: it
// reads the state that system has just made current. Pointer events of a frame therefore run
// before that frame's updates; a virtual button they press is read from the next frame.
class UiInputSystem final : public EngineSystem {
 public:
  void BeginFrame() override;
  void SceneUnloading(Scene&) override;

 private:
  Vector2 lastMouse_;
  bool lastMouseSeen_ = false;
};

}  // namespace hs
