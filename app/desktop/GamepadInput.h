#pragma once
#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "app/desktop/InputMap.h"

namespace hs {

class ControlHolds;

// Game controllers through SDL's controller mapping: buttons press their bound inputs in the
// shared holds, sticks and triggers add up into axis values. Controllers may come and go.
class GamepadInput {
 public:
  explicit GamepadInput(ControlHolds& holds) : holds_(holds) {}
  ~GamepadInput();
  GamepadInput(const GamepadInput&) = delete;
  GamepadInput& operator=(const GamepadInput&) = delete;

  // True when the event was a controller's.
  bool Handle(const SDL_Event& e);
  // The sum of every controller's sticks and triggers bound to `axis`, each after its dead zone.
  float AxisValue(const std::string& axis) const;
  // Every axis a controller can drive.
  std::set<std::string> axisNames() const;
  void ReleaseAll();

 private:
  void Added(int deviceIndex);
  void Removed(SDL_JoystickID id);
  void Button(SDL_JoystickID id, Uint8 button, bool down);

  ControlHolds& holds_;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  // Each held button with the binding it pressed.
  std::map<std::pair<SDL_JoystickID, Uint8>, ControlBinding> held_;
  std::map<std::pair<SDL_JoystickID, Uint8>, float> axisValues_;
};

}  // namespace hs
