/*
 * Holds the fixed tables that tie physical keys, pad buttons and pad axes to engine keys, buttons
 * and axes. ForScancode and ForPadButton search those tables for one control, and Markdown prints
 * the same rows as documentation, so a changed row shows up in both. Each table is built on first
 * use and stays unchanged until the program ends, which keeps references and pointers into it
 * valid.
 */
#include "app/desktop/InputMap.h"

#include <sstream>

namespace hs {
namespace {

ControlBinding Key(KeyCode k) { return ControlBinding{k}; }
// The initialiser follows ControlBinding's field order; the two nulls leave button and
// virtualButton empty.
ControlBinding Axis(KeyCode k, const char* axis, float direction) {
  return ControlBinding{k, nullptr, nullptr, axis, direction};
}

// The name scenarios use for a key ("Escape", "PageUp", "A").
std::string KeyName(KeyCode key) {
  static const char* const names[] = {"Escape",    "Return",     "Space",       "Backspace",    "Tab",
                                      "LeftShift", "RightShift", "LeftControl", "RightControl", "UpArrow",
                                      "DownArrow", "LeftArrow",  "RightArrow",  "PageUp",       "PageDown",
                                      "F1",        "F11"};
  // Searches backwards: each candidate name goes through Input::KeyFromName until one yields the
  // key, so a name is printed only if the input code accepts it.
  for (const char* n : names)
    if (Input::KeyFromName(n) == key) return n;
  for (char c = 'A'; c <= 'Z'; ++c)
    if (Input::KeyFromName(std::string(1, c)) == key) return std::string(1, c);
  // Keys outside the list and the letters, such as digits, have no name here.
  return "";
}

// Lists the filled parts of a binding, separated by commas. The up arrow gives "key UpArrow, axis
// Vertical +1"; a pad button without a key starts with its on-screen button instead.
std::string Describe(const ControlBinding& b) {
  std::string out;
  auto add = [&out](const std::string& part) { out += (out.empty() ? "" : ", ") + part; };
  if (b.key != KeyCode::None) add("key " + KeyName(b.key));
  if (b.virtualButton) add(std::string("on-screen button \"") + b.virtualButton + "\"");
  if (b.button) add(std::string("button \"") + b.button + "\"");
  // Only the sign of the direction is shown, so a fractional value would still print as 1.
  if (b.axis) add(std::string("axis ") + b.axis + (b.axisDirection > 0 ? " +1" : " -1"));
  return out;
}

}  // namespace

// Row order matters only for the Markdown output, as long as each scancode appears once;
// ForScancode returns the first match. A letter listed here loses its plain-key fallback, so its
// row has to name the key itself, as W does next to its axis.
const std::vector<KeyRow>& InputMap::Keys() {
  static const std::vector<KeyRow> rows = {
      {SDL_SCANCODE_UP, "Up arrow", Axis(KeyCode::UpArrow, "Vertical", 1)},
      {SDL_SCANCODE_DOWN, "Down arrow", Axis(KeyCode::DownArrow, "Vertical", -1)},
      {SDL_SCANCODE_LEFT, "Left arrow", Axis(KeyCode::LeftArrow, "Horizontal", -1)},
      {SDL_SCANCODE_RIGHT, "Right arrow", Axis(KeyCode::RightArrow, "Horizontal", 1)},
      {SDL_SCANCODE_W, "W", Axis(KeyCode::W, "Vertical", 1)},
      {SDL_SCANCODE_S, "S", Axis(KeyCode::S, "Vertical", -1)},
      {SDL_SCANCODE_A, "A", Axis(KeyCode::A, "Horizontal", -1)},
      {SDL_SCANCODE_D, "D", Axis(KeyCode::D, "Horizontal", 1)},
      {SDL_SCANCODE_SPACE, "Space (hand brake)", ControlBinding{KeyCode::Space, "Jump"}},
      {SDL_SCANCODE_LSHIFT, "Left Shift (nitro)", Key(KeyCode::LeftShift)},
      {SDL_SCANCODE_RSHIFT, "Right Shift (nitro)", Key(KeyCode::RightShift)},
      {SDL_SCANCODE_F, "F (get on / off)", ControlBinding{KeyCode::F, nullptr, "Ride"}},
      {SDL_SCANCODE_RETURN, "Enter (get on / off)", ControlBinding{KeyCode::Return, nullptr, "Ride"}},
      {SDL_SCANCODE_H, "H (horn)", ControlBinding{KeyCode::H, nullptr, "Horn"}},
      {SDL_SCANCODE_ESCAPE, "Escape (back)", Key(KeyCode::Escape)},
      {SDL_SCANCODE_R, "R (reload the scene)", Key(KeyCode::R)},
      {SDL_SCANCODE_E, "E (police light)", Key(KeyCode::E)},
      {SDL_SCANCODE_C, "C (camera view)", Key(KeyCode::C)},
      {SDL_SCANCODE_PAGEUP, "Page Up (gear up, manual gearbox)", Key(KeyCode::PageUp)},
      {SDL_SCANCODE_PAGEDOWN, "Page Down (gear down, manual gearbox)", Key(KeyCode::PageDown)},
      {SDL_SCANCODE_TAB, "Tab", Key(KeyCode::Tab)},
      {SDL_SCANCODE_BACKSPACE, "Backspace", Key(KeyCode::Backspace)},
      {SDL_SCANCODE_LCTRL, "Left Ctrl", Key(KeyCode::LeftControl)},
      {SDL_SCANCODE_RCTRL, "Right Ctrl", Key(KeyCode::RightControl)},
      {SDL_SCANCODE_F1, "F1", Key(KeyCode::F1)},
  };
  return rows;
}

// Buttons reuse the keyboard's engine keys where they do the same job: B reports Space and holds
// "Jump" just like the space bar, so game code needs no separate pad case. Ride and Horn have no
// key here and work only through the on-screen button.
const std::vector<PadButtonRow>& InputMap::PadButtons() {
  static const std::vector<PadButtonRow> rows = {
      {SDL_CONTROLLER_BUTTON_A, "A (get on / off)", ControlBinding{KeyCode::None, nullptr, "Ride"}},
      {SDL_CONTROLLER_BUTTON_X, "X (horn)", ControlBinding{KeyCode::None, nullptr, "Horn"}},
      {SDL_CONTROLLER_BUTTON_B, "B (hand brake)", ControlBinding{KeyCode::Space, "Jump"}},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "Right shoulder (nitro)", Key(KeyCode::LeftShift)},
      {SDL_CONTROLLER_BUTTON_START, "Start (back)", Key(KeyCode::Escape)},
      {SDL_CONTROLLER_BUTTON_Y, "Y (camera view)", Key(KeyCode::C)},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Left shoulder (police light)", Key(KeyCode::E)},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "D-pad up (gear up)", Key(KeyCode::PageUp)},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "D-pad down (gear down)", Key(KeyCode::PageDown)},
  };
  return rows;
}

// SDL stick Y values grow downwards, so the Y rows use -1: pushing the left stick forward gives a
// negative reading and a positive Vertical. A trigger reads from zero upwards and can push one way
// only, so the two triggers share Vertical with opposite directions.
const std::vector<PadAxisRow>& InputMap::PadAxes() {
  static const std::vector<PadAxisRow> rows = {
      {SDL_CONTROLLER_AXIS_LEFTX, "Left stick sideways (steer)", "Horizontal", 1},
      {SDL_CONTROLLER_AXIS_LEFTY, "Left stick forward / back (throttle)", "Vertical", -1},
      {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "Right trigger (throttle)", "Vertical", 1},
      {SDL_CONTROLLER_AXIS_TRIGGERLEFT, "Left trigger (brake, reverse)", "Vertical", -1},
      {SDL_CONTROLLER_AXIS_RIGHTX, "Right stick sideways (look)", "Mouse X", 1},
      {SDL_CONTROLLER_AXIS_RIGHTY, "Right stick up / down (look)", "Mouse Y", -1},
  };
  return rows;
}

// The table is searched first, so W brings its axis along. A letter without a row is computed by
// its distance from A: B is one past SDL_SCANCODE_A and becomes KeyCode::A + 1. This relies on
// KeyCode listing the letters, and the digits from Alpha1 to Alpha9, in unbroken order.
ControlBinding InputMap::ForScancode(SDL_Scancode scancode) {
  for (const KeyRow& row : Keys())
    if (row.scancode == scancode) return row.binding;
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return Key(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A)));
  // SDL orders the digit row 1 to 9, then 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return Key(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (scancode - SDL_SCANCODE_1)));
  // Zero follows 9 in SDL's order, so the offset from Alpha1 would not give Alpha0.
  if (scancode == SDL_SCANCODE_0) return Key(KeyCode::Alpha0);
  // An unknown key yields an empty binding with KeyCode::None, not a failure.
  return ControlBinding{};
}

// Unlike ForScancode, this has no fallback: a button without a row gives null, which callers have
// to check. The pointer refers to the static table and must not be freed.
const ControlBinding* InputMap::ForPadButton(SDL_GameControllerButton button) {
  for (const PadButtonRow& row : PadButtons())
    if (row.button == button) return &row.binding;
  return nullptr;
}

// Builds one table row per control. Letters and digits that work only through ForScancode's
// fallback are not listed.
std::string InputMap::Markdown() {
  std::ostringstream out;
  out << "| control | in the game |\n|---|---|\n";
  for (const KeyRow& row : Keys()) {
    out << "| " << row.label << " | " << Describe(row.binding) << " |\n";
  }
  for (const PadButtonRow& row : PadButtons())
    out << "| gamepad " << row.label << " | " << Describe(row.binding) << " |\n";
  // Axis rows name the target only; the direction is left to the label.
  for (const PadAxisRow& row : PadAxes()) out << "| gamepad " << row.label << " | axis " << row.target << " |\n";
  // These controls have no rows in the tables, so their text is fixed here and has to be edited by
  // hand when they change.
  out << "| mouse, touch | touches and the pointer: on-screen buttons, stick and look area |\n"
      << "| backquote | debug console |\n| F11, Alt+Enter | full screen |\n";
  return out.str();
}

}  // namespace hs
