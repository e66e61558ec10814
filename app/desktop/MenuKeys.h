#pragma once
#include <SDL.h>

namespace hs {

// The keys and pad buttons of the interface's focus (UiNavigation). While a menu is up the
// arrows and the D-pad move the focus, Enter and A press the focused button, Escape and B
// press the panel's close button; Tab moves through the buttons everywhere (Shift+Tab back),
// and Enter or A then presses the one it reached. A press the focus uses does not reach the
// game; any other goes on to the control table.
class MenuKeys {
 public:
  // True when the focus used the key press (`repeat`: a held key's repeat).
  static bool Key(SDL_Scancode code, bool shift, bool repeat);
  static bool PadButton(SDL_GameControllerButton button);
};

}  // namespace hs
