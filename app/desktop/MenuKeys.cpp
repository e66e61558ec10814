/*
 * Turns navigation keys and gamepad buttons into UiNavigation calls. Key and PadButton try the
 * directions first, then share Press and Back, so both devices follow the same menu rules. Input
 * that has no role here returns false.
 */
#include "app/desktop/MenuKeys.h"

#include <optional>

#include "platform/ui/UiNavigation.h"

namespace hs {
namespace {

std::optional<NavigationDirection> Arrow(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_UP:
      return NavigationDirection::Up;
    case SDL_SCANCODE_DOWN:
      return NavigationDirection::Down;
    case SDL_SCANCODE_LEFT:
      return NavigationDirection::Left;
    case SDL_SCANCODE_RIGHT:
      return NavigationDirection::Right;
    default:
      return std::nullopt;
  }
}

std::optional<NavigationDirection> DPad(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return NavigationDirection::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return NavigationDirection::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return NavigationDirection::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return NavigationDirection::Right;
    default:
      return std::nullopt;
  }
}

// In a menu: moves the focus. Out of one the arrows drive, and the focus goes.
bool Direction(NavigationDirection direction) {
  if (!UiNavigation::MenuUp()) {
    UiNavigation::Clear();
    return false;
  }
  return UiNavigation::Move(direction);
}

// Enter or A: the focused button, else in a menu the first one takes the focus.
bool Press(bool repeat) {
  if (!UiNavigation::focused() && !UiNavigation::MenuUp()) return false;
  // A held Enter returns true without submitting again, so one long press activates a button once.
  return repeat || UiNavigation::Submit();
}

// Cancel is reached only while a menu is up.
bool Back() { return UiNavigation::MenuUp() && UiNavigation::Cancel(); }

}  // namespace

bool MenuKeys::Key(SDL_Scancode code, bool shift, bool repeat) {
  if (const auto direction = Arrow(code)) return Direction(*direction);
  switch (code) {
    case SDL_SCANCODE_TAB:
      // Tab steps without asking whether a menu is up, unlike the arrows.
      return UiNavigation::Step(shift ? -1 : 1);
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Press(repeat);
    case SDL_SCANCODE_ESCAPE:
      // A repeated Escape returns false, where a repeated Enter can return true.
      return !repeat && Back();
    default:
      return false;
  }
}

bool MenuKeys::PadButton(SDL_GameControllerButton button) {
  if (const auto direction = DPad(button)) return Direction(*direction);
  // No repeat flag comes with a pad button, so each call counts as a fresh press.
  if (button == SDL_CONTROLLER_BUTTON_A) return Press(false);
  if (button == SDL_CONTROLLER_BUTTON_B) return Back();
  return false;
}

}  // namespace hs
