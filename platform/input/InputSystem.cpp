/*
 * Forwards the engine's frame start to Input, which promotes its pending state.
 */
#include "platform/input/InputSystem.h"

#include "platform/input/Input.h"

namespace hs {

void InputSystem::BeginFrame() { Input::BeginFrame(); }

}  // namespace hs
