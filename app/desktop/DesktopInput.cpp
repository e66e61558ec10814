/*
 * Sorts SDL events between the menus, a control slot waiting for a key, the gamepads and the
 * game's own key, mouse and touch handlers. Keys and pad buttons press bindings in one shared
 * holds_, while pointers and touches go straight to Input. Axes take a slower path: events only
 * change holds_ and pads_, and PublishAxes later adds the two and writes the changes.
 */
#include "app/desktop/DesktopInput.h"

#include <algorithm>

#include "app/desktop/MenuKeys.h"
#include "platform/input/ControlScheme.h"
#include "platform/input/Input.h"

namespace hs {
namespace {

// SDL numbers mouse buttons 1 (left), 2 (middle), 3 (right); the engine 0, 2, 1.
int EngineMouseButton(Uint8 sdl) {
  if (sdl == SDL_BUTTON_LEFT) return 0;
  if (sdl == SDL_BUTTON_RIGHT) return 1;
  if (sdl == SDL_BUTTON_MIDDLE) return 2;
  return -1;
}

}  // namespace

// pads_ keeps a reference to holds_, which is declared before it and so is built first and
// destroyed last.
DesktopInput::DesktopInput() : pads_(holds_) {
  if (!ControlScheme::installed()) InputMap::InstallScheme();
}

void DesktopInput::SetScreen(int width, int height, float pixelScaleX, float pixelScaleY) {
  width_ = width;
  height_ = height;
  scaleX_ = pixelScaleX;
  scaleY_ = pixelScaleY;
}

void DesktopInput::Handle(const SDL_Event& e, bool keyboardTaken, bool mouseTaken) {
  // The menus and key capture see a pad press before the game does. A press they take never enters
  // pads_, so its later release finds nothing held there and does nothing.
  if ((e.type == SDL_CONTROLLERBUTTONDOWN || e.type == SDL_CONTROLLERBUTTONUP) && PadButton(e.cbutton)) return;
  if (pads_.Handle(e)) return;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Releases pass even while the console has the keyboard; otherwise a key pressed before it
      // opened would stay held.
      if (!keyboardTaken || e.type == SDL_KEYUP) Key(e.key);
      return;
    case SDL_MOUSEMOTION:
      // SDL can also report a touch as mouse events under this id; Finger already handles the
      // touch, so they are dropped.
      if (e.motion.which != SDL_TOUCH_MOUSEID) MouseMoved(e.motion.x, e.motion.y);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && (!mouseTaken || e.type == SDL_MOUSEBUTTONUP)) MouseButton(e.button);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      Finger(e.tfinger);
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
      return;
    default:
      return;
  }
}

void DesktopInput::Key(const SDL_KeyboardEvent& e) {
  const SDL_Scancode code = e.keysym.scancode;
  const bool down = e.type == SDL_KEYDOWN;
  if (down && !e.repeat) {
    // A captured press stops here, so it neither moves the menus nor acts in the game. A key
    // without a name falls through to normal handling.
    if (ControlScheme::capturing() && !InputMap::KeyName(code).empty()) {
      ControlScheme::Capture(InputMap::KeyName(code));
      return;
    }
  }
  // Held arrows repeat through the menus; nothing else repeats.
  if (down && MenuKeys::Key(code, (e.keysym.mod & KMOD_SHIFT) != 0, e.repeat != 0)) return;
  if (e.repeat) return;
  SetKey(code, down);
}

// The menus' and the controls page's share of the pad buttons; true when they took it.
bool DesktopInput::PadButton(const SDL_ControllerButtonEvent& e) {
  if (e.type != SDL_CONTROLLERBUTTONDOWN) return false;
  const auto button = static_cast<SDL_GameControllerButton>(e.button);
  if (ControlScheme::capturing() && !InputMap::PadName(button).empty()) {
    ControlScheme::Capture(InputMap::PadName(button));
    return true;
  }
  return MenuKeys::PadButton(button);
}

void DesktopInput::SetKey(SDL_Scancode code, bool down) {
  const auto held = keysDown_.find(code);
  // Skips a key already in the wanted state: a second press would be matched by only one release.
  if (down == (held != keysDown_.end())) return;
  if (down) {
    const ControlBinding b = InputMap::ForScancode(code);
    keysDown_.emplace(code, b);
    holds_.Press(b);
    return;
  }
  holds_.Release(held->second);
  keysDown_.erase(held);
}

// Window coordinates, y down, to drawable pixels from the bottom-left corner.
void DesktopInput::MouseMoved(int x, int y) {
  const float px = static_cast<float>(x) * scaleX_;
  // With scaleY_ 2 and height_ 1440, y = 100 gives 1440 - 200 = 1240.
  const float py = static_cast<float>(height_) - static_cast<float>(y) * scaleY_;
  Input::SetMousePosition(Vector2(px, py));
}

void DesktopInput::MouseButton(const SDL_MouseButtonEvent& e) {
  const int button = EngineMouseButton(e.button);
  if (button < 0) return;
  MouseMoved(e.x, e.y);
  Input::SetMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
}

// Touch positions arrive as fractions of the window; fingers get the lowest free index, as
// touch screens number them.
void DesktopInput::Finger(const SDL_TouchFingerEvent& e) {
  // Only a finger going down may claim an index; a move or lift of an unknown finger gives -1 and
  // is ignored.
  const int index = FingerIndex(e.fingerId, e.type == SDL_FINGERDOWN);
  if (index < 0) return;
  const Vector2 at(e.x * static_cast<float>(width_), (1 - e.y) * static_cast<float>(height_));
  const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
  Input::SetTouch(index, at, phase);
  if (e.type == SDL_FINGERUP) fingers_.erase(e.fingerId);
}

int DesktopInput::FingerIndex(SDL_FingerID id, bool allocate) {
  const auto it = fingers_.find(id);
  if (it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  // With indices 0 and 2 in use, the new finger gets 1.
  int index = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [index](const auto& f) { return f.second == index; })) ++index;
  fingers_[id] = index;
  return index;
}

void DesktopInput::PublishAxes() {
  std::set<std::string> names = pads_.axisNames();
  for (const auto& [name, value] : holds_.axes()) names.insert(name);
  for (const std::string& name : names) {
    const float value = std::clamp(holds_.AxisValue(name) + pads_.AxisValue(name), -1.f, 1.f);
    auto [it, fresh] = published_.try_emplace(name, 0.f);
    if (!fresh && it->second == value) continue;
    // An axis that has not moved yet is not written, as its 0 could overwrite another source.
    // try_emplace has still recorded the 0, so a later value and the return to 0 both count as
    // changes.
    if (fresh && value == 0) continue;
    it->second = value;
    Input::SetAxis(name, value);
  }
}

void DesktopInput::PressHeldKeys(const Uint8* state, int count, SDL_Scancode closer) {
  for (int i = 0; i < count; ++i) {
    const auto code = static_cast<SDL_Scancode>(i);
    // SetKey ignores the keys that are already held.
    if (state[i] && InputMap::ForScancode(code).bound() && code != closer) SetKey(code, true);
  }
}

void DesktopInput::ReleaseAll() {
  for (const auto& [code, binding] : keysDown_) holds_.Release(binding);
  keysDown_.clear();
  pads_.ReleaseAll();
  for (int button = 0; button < 3; ++button) Input::SetMouseButton(button, false);
}

}  // namespace hs
