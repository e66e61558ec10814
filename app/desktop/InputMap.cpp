/*
 * Maps keyboard scancodes and gamepad buttons to what they do in the game. InstallScheme hands the
 * default bindings to ControlScheme; after that a physical control is turned into a name,
 * ControlScheme is asked which action has that name, and the action's id leads back to its row and
 * effect here. Strings alone link the two sides, so key, pad and action names must be spelled
 * alike in the tables.
 */
#include "app/desktop/InputMap.h"

#include <sstream>

#include "platform/input/ControlScheme.h"

namespace hs {
namespace {

ControlBinding Key(KeyCode k) { return ControlBinding{k}; }
// A direction of an axis; the key pressed reports itself.
ControlBinding Axis(const char* axis, float direction) {
  // The key stays None, which ForScancode takes as the sign to fill in the pressed key's own code.
  return ControlBinding{KeyCode::None, nullptr, nullptr, axis, direction};
}

struct NamedScancode {
  SDL_Scancode scancode;
  const char* name;
};

// The keys outside the letters and digits that the engine has names for.
constexpr NamedScancode kNamedKeys[] = {
    {SDL_SCANCODE_ESCAPE, "Escape"},       {SDL_SCANCODE_RETURN, "Return"},     {SDL_SCANCODE_SPACE, "Space"},
    {SDL_SCANCODE_BACKSPACE, "Backspace"}, {SDL_SCANCODE_TAB, "Tab"},           {SDL_SCANCODE_GRAVE, "BackQuote"},
    {SDL_SCANCODE_LSHIFT, "LeftShift"},    {SDL_SCANCODE_RSHIFT, "RightShift"}, {SDL_SCANCODE_LCTRL, "LeftControl"},
    {SDL_SCANCODE_RCTRL, "RightControl"},  {SDL_SCANCODE_UP, "UpArrow"},        {SDL_SCANCODE_DOWN, "DownArrow"},
    {SDL_SCANCODE_LEFT, "LeftArrow"},      {SDL_SCANCODE_RIGHT, "RightArrow"},  {SDL_SCANCODE_PAGEUP, "PageUp"},
    {SDL_SCANCODE_PAGEDOWN, "PageDown"},   {SDL_SCANCODE_F1, "F1"},             {SDL_SCANCODE_F11, "F11"},
};

struct NamedPadButton {
  SDL_GameControllerButton button;
  const char* name;
};

// The pad column of Actions() uses these names. PadBack, the two stick buttons and the left and
// right of the D-pad have no action by default.
constexpr NamedPadButton kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, "PadA"},
    {SDL_CONTROLLER_BUTTON_B, "PadB"},
    {SDL_CONTROLLER_BUTTON_X, "PadX"},
    {SDL_CONTROLLER_BUTTON_Y, "PadY"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "PadLeftShoulder"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "PadRightShoulder"},
    {SDL_CONTROLLER_BUTTON_BACK, "PadBack"},
    {SDL_CONTROLLER_BUTTON_START, "PadStart"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "PadLeftStick"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "PadRightStick"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "PadDPadUp"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "PadDPadDown"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "PadDPadLeft"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "PadDPadRight"},
};

const ActionRow* ActionById(const std::string& id) {
  for (const ActionRow& row : InputMap::Actions())
    if (id == row.id) return &row;
  return nullptr;
}

// Leaves out the engine key, so nitro gives an empty string, while ride gives its on-screen button
// and forward gives "axis Vertical +1".
std::string Describe(const ControlBinding& b) {
  std::string out;
  auto add = [&out](const std::string& part) { out += (out.empty() ? "" : ", ") + part; };
  if (b.virtualButton) add(std::string("on-screen button \"") + b.virtualButton + "\"");
  if (b.button) add(std::string("button \"") + b.button + "\"");
  if (b.axis) add(std::string("axis ") + b.axis + (b.axisDirection > 0 ? " +1" : " -1"));
  return out;
}

// The names of the keys or pad button bound to an action now, for the table.
std::string Bound(const ControlScheme::Action& a, bool pad) {
  std::string out;
  // An empty key slot is skipped, so {"Space", ""} prints one name without a trailing slash.
  auto add = [&out](const std::string& name) {
    if (!name.empty()) out += (out.empty() ? "" : " / ") + ControlScheme::DisplayName(name);
  };
  if (pad) {
    add(a.pad);
    return out;
  }
  for (const std::string& k : a.keys) add(k);
  return out;
}

}  // namespace

const std::vector<ActionRow>& InputMap::Actions() {
  // Built once and never changed, so the row pointers ActionById hands out stay valid.
  static const std::vector<ActionRow> rows = {
      {"forward", "Forward / throttle", {"UpArrow", "W"}, "", Axis("Vertical", 1)},
      {"back", "Back / brake", {"DownArrow", "S"}, "", Axis("Vertical", -1)},
      {"left", "Left", {"LeftArrow", "A"}, "", Axis("Horizontal", -1)},
      {"right", "Right", {"RightArrow", "D"}, "", Axis("Horizontal", 1)},
      {"ride", "Get on / off", {"F", "Return"}, "PadA", ControlBinding{KeyCode::None, nullptr, "Ride"}},
      {"handBrake", "Hand brake", {"Space", ""}, "PadB", ControlBinding{KeyCode::Space, "Jump"}},
      {"nitro", "Nitro", {"LeftShift", "RightShift"}, "PadRightShoulder", Key(KeyCode::LeftShift)},
      {"horn", "Horn", {"H", ""}, "PadX", ControlBinding{KeyCode::None, nullptr, "Horn"}},
      {"camera", "Camera view", {"C", ""}, "PadY", Key(KeyCode::C)},
      {"policeLight", "Police light", {"E", ""}, "PadLeftShoulder", Key(KeyCode::E)},
      {"gearUp", "Gear up", {"PageUp", ""}, "PadDPadUp", Key(KeyCode::PageUp)},
      {"gearDown", "Gear down", {"PageDown", ""}, "PadDPadDown", Key(KeyCode::PageDown)},
      {"backKey", "Back (twice: pause)", {"Escape", ""}, "PadStart", Key(KeyCode::Escape)},
      {"reload", "Reload the scene", {"R", ""}, "", Key(KeyCode::R)},
  };
  return rows;
}

const std::vector<PadAxisRow>& InputMap::PadAxes() {
  // SDL's stick Y values grow downwards, so -1 makes pushing a stick forward count as positive.
  // The two triggers share Vertical with opposite signs.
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

void InputMap::InstallScheme() {
  std::vector<ControlScheme::Action> defaults;
  // Both key slots are passed on even when empty. The effect stays behind in Actions(), so
  // rebinding changes which key leads to an effect, not the effect itself.
  for (const ActionRow& row : Actions()) defaults.push_back({row.id, row.label, {row.keys[0], row.keys[1]}, row.pad});
  ControlScheme::Install(std::move(defaults), kStoreKey);
}

std::string InputMap::KeyName(SDL_Scancode scancode) {
  for (const NamedScancode& k : kNamedKeys)
    if (k.scancode == scancode) return k.name;
  // SDL numbers the letters alphabetically without gaps, so C, two after A, gives 'A' + 2.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return std::string(1, static_cast<char>('A' + (scancode - SDL_SCANCODE_A)));
  // SDL orders the digit row 1 to 9, then 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return std::string(1, static_cast<char>('1' + (scancode - SDL_SCANCODE_1)));
  // Continuing the sum above would give '1' + 9, which is a colon, so 0 has its own case.
  if (scancode == SDL_SCANCODE_0) return "0";
  return "";
}

std::string InputMap::PadName(SDL_GameControllerButton button) {
  for (const NamedPadButton& p : kPadButtons)
    if (p.button == button) return p.name;
  return "";
}

ControlBinding InputMap::ForScancode(SDL_Scancode scancode) {
  const std::string name = KeyName(scancode);
  if (const ActionRow* row = ActionById(ControlScheme::ActionOfKey(name))) {
    // A copy, so that filling in the key leaves the shared row as it is. With the default bindings
    // W gets axis Vertical +1 and its own key code, while the right Shift works nitro and reports
    // LeftShift, the key its row names.
    ControlBinding b = row->effect;
    if (b.key == KeyCode::None) b.key = Input::KeyFromName(name);
    return b;
  }
  return Key(Input::KeyFromName(name));
}

ControlBinding InputMap::ForPadButton(SDL_GameControllerButton button) {
  // Unlike a keyboard key, a button has no key of its own to fall back on: without an action it
  // gives an empty binding, and an effect without a key, such as ride, reports none.
  const ActionRow* row = ActionById(ControlScheme::ActionOfPad(PadName(button)));
  return row ? row->effect : ControlBinding{};
}

std::string InputMap::Markdown() {
  std::ostringstream out;
  out << "| control | keys | gamepad | in the game |\n|---|---|---|---|\n";
  // Rows come from the scheme, so they show the bindings in force; the last column is looked up in
  // Actions() by id and stays blank when the id is not there.
  for (const ControlScheme::Action& a : ControlScheme::Actions()) {
    const ActionRow* row = ActionById(a.id);
    out << "| " << a.label << " | " << Bound(a, false) << " | " << Bound(a, true) << " | "
        << (row ? Describe(row->effect) : "") << " |\n";
  }
  out << "| other keys (Tab, Backspace, Ctrl, F1, letters, digits) | themselves | | the key |\n";
  for (const PadAxisRow& row : PadAxes()) out << "| " << row.label << " | | " << row.label << " | axis " << row.target << " |\n";
  out << "| on-screen controls | mouse, touch | | buttons, stick and look area |\n"
      << "| debug console | backquote | | |\n| full screen | F11, Alt+Enter | | |\n";
  return out.str();
}

}  // namespace hs
