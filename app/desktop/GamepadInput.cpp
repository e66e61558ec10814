/*
 * Keeps the open game controllers and turns their events into shared holds and axis values. A
 * press stores its binding in held_, so the release undoes that same binding even if the controls
 * changed meanwhile. Axis events only store the latest value, which AxisValue adds up when asked.
 */
#include "app/desktop/GamepadInput.h"

#include <cmath>

#include "app/desktop/ControlHolds.h"
#include "app/desktop/InputMap.h"

namespace hs {
namespace {

constexpr float kDeadZone = 0.15f;

// Rescaled so that the value starts from 0 at the dead zone's edge.
float AfterDeadZone(Sint16 raw) {
  // Sint16 reaches down to -32768, which would give slightly less than -1.
  const float v = std::fmax(-1.f, static_cast<float>(raw) / 32767.f);
  const float magnitude = std::fabs(v);
  if (magnitude < kDeadZone) return 0;
  // A value of 0.575 gives (0.575 - 0.15) / 0.85 = 0.5, and full deflection still gives 1.
  return std::copysign((magnitude - kDeadZone) / (1 - kDeadZone), v);
}

}  // namespace

GamepadInput::~GamepadInput() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

bool GamepadInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Added(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Removed(e.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
      Button(e.cbutton.which, e.cbutton.button, true);
      return true;
    case SDL_CONTROLLERBUTTONUP:
      Button(e.cbutton.which, e.cbutton.button, false);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      axisValues_[{e.caxis.which, e.caxis.axis}] = AfterDeadZone(e.caxis.value);
      return true;
    default:
      return false;
  }
}

void GamepadInput::Added(int deviceIndex) {
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  // SDL counts opens, so a controller already in pads_ is closed once here to give back the extra
  // one.
  if (pads_.count(id)) {
    SDL_GameControllerClose(pad);
    return;
  }
  pads_[id] = pad;
}

void GamepadInput::Removed(SDL_JoystickID id) {
  const auto it = pads_.find(id);
  if (it == pads_.end()) return;
  // A controller that is gone sends no more releases, so its held inputs are let go here and its
  // last axis values dropped below; otherwise they would stay on.
  for (auto h = held_.begin(); h != held_.end();) {
    if (h->first.first != id) {
      ++h;
      continue;
    }
    holds_.Release(h->second);
    h = held_.erase(h);
  }
  std::erase_if(axisValues_, [id](const auto& a) { return a.first.first == id; });
  SDL_GameControllerClose(it->second);
  pads_.erase(it);
}

void GamepadInput::Button(SDL_JoystickID id, Uint8 button, bool down) {
  const auto held = held_.find({id, button});
  // Also ignores the release of a button whose press was taken by the menus or had no binding.
  if (down == (held != held_.end())) return;
  if (!down) {
    holds_.Release(held->second);
    held_.erase(held);
    return;
  }
  const ControlBinding b = InputMap::ForPadButton(static_cast<SDL_GameControllerButton>(button));
  if (!b.bound()) return;
  held_.emplace(std::make_pair(id, button), b);
  holds_.Press(b);
}

float GamepadInput::AxisValue(const std::string& axis) const {
  float sum = 0;
  for (const PadAxisRow& row : InputMap::PadAxes()) {
    if (axis != row.target) continue;
    for (const auto& [key, value] : axisValues_)
      if (key.second == row.axis) sum += value * row.direction;
  }
  // The sum is not limited: two sticks at 0.6 can give 1.2, which PublishAxes clamps to 1.
  return sum;
}

std::set<std::string> GamepadInput::axisNames() const {
  std::set<std::string> names;
  for (const PadAxisRow& row : InputMap::PadAxes()) names.insert(row.target);
  return names;
}

void GamepadInput::ReleaseAll() {
  // The controllers stay open. A button still down counts again only after a new press, and an
  // axis after its next event.
  for (const auto& [button, binding] : held_) holds_.Release(binding);
  held_.clear();
  axisValues_.clear();
}

}  // namespace hs
