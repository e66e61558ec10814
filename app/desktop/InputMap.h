#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace hs {

// What one physical control does in the game: the engine key it reports, and the held button,
// on-screen button or axis direction it also works (any may be empty).
struct ControlBinding {
  KeyCode key = KeyCode::None;
  const char* button = nullptr;
  const char* virtualButton = nullptr;
  const char* axis = nullptr;
  float axisDirection = 0;
};

struct KeyRow {
  SDL_Scancode scancode;
  const char* label;
  ControlBinding binding;
};

struct PadButtonRow {
  SDL_GameControllerButton button;
  const char* label;
  ControlBinding binding;
};

struct PadAxisRow {
  SDL_GameControllerAxis axis;
  const char* label;
  const char* target;  // the input axis it drives
  float direction;     // triggers add towards one end
};

// The one table of desktop controls: keyboard, gamepad and the window's own keys. Letters and
// digits not in the table report their own key.
class InputMap {
 public:
  static const std::vector<KeyRow>& Keys();
  static const std::vector<PadButtonRow>& PadButtons();
  static const std::vector<PadAxisRow>& PadAxes();
  // The binding of a keyboard key: its table row, else the plain letter or digit key.
  static ControlBinding ForScancode(SDL_Scancode scancode);
  static const ControlBinding* ForPadButton(SDL_GameControllerButton button);
  // The table as Markdown, for the README.
  static std::string Markdown();
};

}  // namespace hs
