#pragma once
#include <SDL.h>

#include <map>
#include <string>

#include "app/desktop/ControlHolds.h"
#include "app/desktop/GamepadInput.h"

namespace hs {

// Turns SDL's events into the engine's input sources (Input::Set*): keys and gamepad through
// the control table, the mouse as the mouse pointer, touches as touches. The interface reads
// pointers from Input, so on-screen buttons work with all of them. Axes are written only when
// the keys or sticks behind them change, so they never undo what the on-screen stick set.
// While a menu is up the arrows, Enter and Escape (pad: D-pad, A, B) move the interface's focus
// and press its buttons instead (MenuKeys); a controls slot waiting for a new key gets the
// next key or pad button pressed.
class DesktopInput {
 public:
  DesktopInput();

  // The drawable's size in pixels and its pixels per window unit, for pointer positions.
  void SetScreen(int width, int height, float pixelScaleX, float pixelScaleY);
  // `keyboardTaken` / `mouseTaken`: the console has them, so the game does not see them.
  void Handle(const SDL_Event& e, bool keyboardTaken, bool mouseTaken);
  // Before each frame: the axes that changed since the last frame.
  void PublishAxes();
  // Lets go of every held key and button (focus lost, console opened).
  void ReleaseAll();
  // Takes up the keys that are down now (`state` indexed by scancode, as SDL keeps it) and were
  // let go by ReleaseAll: a key held while the console closes works again at once. `closer`, the
  // key that closed the console, is not taken up.
  void PressHeldKeys(const Uint8* state, int count, SDL_Scancode closer);

 private:
  void Key(const SDL_KeyboardEvent& e);
  bool PadButton(const SDL_ControllerButtonEvent& e);
  void SetKey(SDL_Scancode code, bool down);
  void MouseMoved(int x, int y);
  void MouseButton(const SDL_MouseButtonEvent& e);
  void Finger(const SDL_TouchFingerEvent& e);
  int FingerIndex(SDL_FingerID id, bool allocate);

  int width_ = 1;
  int height_ = 1;
  float scaleX_ = 1;
  float scaleY_ = 1;
  ControlHolds holds_;
  GamepadInput pads_;
  // Each held key with the binding it pressed, released as pressed even if rebound meanwhile.
  std::map<SDL_Scancode, ControlBinding> keysDown_;
  std::map<SDL_FingerID, int> fingers_;
  std::map<std::string, float> published_;
};

}  // namespace hs
