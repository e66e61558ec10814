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

  bool bound() const { return key != KeyCode::None || button || virtualButton || axis; }
};

// An action the player can rebind: its default keys and pad button, and what it does. An
// effect without a key reports the pressed key's own.
struct ActionRow {
  const char* id;
  const char* label;
  const char* keys[2];
  const char* pad;
  ControlBinding effect;
};

struct PadAxisRow {
  SDL_GameControllerAxis axis;
  const char* label;
  const char* target;  // the input axis it drives
  float direction;     // triggers add towards one end
};

// The one table of desktop controls: the actions (bound through the control scheme, which the
// player may change) and the gamepad's sticks and triggers. A key that works no
// action reports its own engine key, if it has one.
class InputMap {
 public:
  // The preference the player's bindings are stored under.
  static constexpr const char* kStoreKey = "controlBindings";

  static const std::vector<ActionRow>& Actions();
  static const std::vector<PadAxisRow>& PadAxes();
  // Installs the actions in the control scheme, with the player's stored bindings.
  static void InstallScheme();
  // The engine's name of a keyboard key ("UpArrow", "W"), empty for keys the game has no name for.
  static std::string KeyName(SDL_Scancode scancode);
  // The scheme's name of a pad button ("PadA"), empty for others.
  static std::string PadName(SDL_GameControllerButton button);
  // The binding of a keyboard key now: its action's, else its own engine key.
  static ControlBinding ForScancode(SDL_Scancode scancode);
  // The binding of a pad button now: its action's effect, or nothing.
  static ControlBinding ForPadButton(SDL_GameControllerButton button);
  // The table as Markdown, for the README.
  static std::string Markdown();
};

}  // namespace hs
