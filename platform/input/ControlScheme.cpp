/*
 * Keeps one process-wide table of actions, each with two key slots and one pad slot, and lets the
 * player rebind them. Install fills the defaults and then loads the stored text over a copy of
 * them; lookups turn a pressed name back into an action id. A rebinding arrives through Capture or
 * straight through Bind, which validates the name, checks that no other slot holds it, changes the
 * table and writes the whole table back to Prefs. Failures end up as text in the shared message,
 * or in the log for stored text.
 */
#include "platform/input/ControlScheme.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "platform/store/Prefs.h"

namespace hs {
namespace {

// Binding changes only actions; defaults stays as installed, so Load and ResetToDefaults can start
// from it again.
struct SchemeState {
  std::vector<ControlScheme::Action> defaults;
  std::vector<ControlScheme::Action> actions;
  std::string storeKey;
  std::optional<ControlScheme::Slot> capturing;
  std::string message;
};

SchemeState& State() {
  static SchemeState state;
  return state;
}

const std::vector<std::pair<const char*, const char*>>& PadNames() {
  static const std::vector<std::pair<const char*, const char*>> names = {
      {"PadA", "A"},
      {"PadB", "B"},
      {"PadX", "X"},
      {"PadY", "Y"},
      {"PadLeftShoulder", "LB"},
      {"PadRightShoulder", "RB"},
      {"PadBack", "Back"},
      {"PadStart", "Start"},
      {"PadLeftStick", "L stick press"},
      {"PadRightStick", "R stick press"},
      {"PadDPadUp", "D-pad up"},
      {"PadDPadDown", "D-pad down"},
      {"PadDPadLeft", "D-pad left"},
      {"PadDPadRight", "D-pad right"},
  };
  return names;
}

// Keys the menus and the window keep for themselves.
bool Reserved(const std::string& key) { return key == "Tab" || key == "BackQuote" || key == "F11"; }

// Index 0 or 1 picks a key and anything from kKeySlots up the pad, so callers check the range
// first.
std::string& SlotName(ControlScheme::Action& a, int slot) {
  return slot < ControlScheme::kKeySlots ? a.keys[slot] : a.pad;
}

ControlScheme::Action* Mutable(const std::string& id) {
  for (ControlScheme::Action& a : State().actions)
    if (a.id == id) return &a;
  return nullptr;
}

// The action and slot that `name` works, if any.
std::optional<ControlScheme::Slot> Holder(const std::vector<ControlScheme::Action>& actions, const std::string& name) {
  for (const ControlScheme::Action& a : actions) {
    for (int i = 0; i < ControlScheme::kKeySlots; ++i)
      if (a.keys[i] == name) return ControlScheme::Slot{a.id, i};
    if (a.pad == name) return ControlScheme::Slot{a.id, ControlScheme::kKeySlots};
  }
  return std::nullopt;
}

// Unbound slots stay as empty fields to keep the positions fixed: keys "W" and none with pad
// "PadA" on action "go" give "go=W,,PadA". Ids therefore must not contain ';' or '='.
std::string Serialise(const std::vector<ControlScheme::Action>& actions) {
  std::string out;
  for (const ControlScheme::Action& a : actions) {
    out += out.empty() ? "" : ";";
    out += a.id + "=" + a.keys[0] + "," + a.keys[1] + "," + a.pad;
  }
  return out;
}

void Save() {
  // Without a store key the bindings live in memory only.
  if (State().storeKey.empty()) return;
  Prefs::SetString(State().storeKey, Serialise(State().actions));
  Prefs::Save();
}

bool ValidName(const std::string& name, bool pad) {
  // Empty means an unbound slot, which stored text may contain; Bind turns it away itself.
  if (name.empty()) return true;
  return pad ? ControlScheme::IsPadName(name) : Input::KeyFromName(name) != KeyCode::None && !Reserved(name);
}

// The stored text over the defaults; false (and the defaults kept) for a malformed text, an
// unknown name or one key bound twice.
bool Parse(const std::string& text, std::vector<ControlScheme::Action>& actions, std::string* error) {
  auto refuse = [error](const std::string& why) {
    *error = why;
    return false;
  };
  std::istringstream entries(text);
  std::string entry;
  while (std::getline(entries, entry, ';')) {
    const size_t eq = entry.find('=');
    if (eq == std::string::npos) return refuse("an entry without '='");
    auto it = std::find_if(actions.begin(), actions.end(), [&](const auto& a) { return a.id == entry.substr(0, eq); });
    if (it == actions.end()) continue;  // an action this version no longer has
    std::istringstream parts(entry.substr(eq + 1));
    std::string names[ControlScheme::kKeySlots + 1];
    // Fields that are missing leave their name empty, so "go=W" unbinds the second key and the
    // pad.
    for (std::string& n : names) std::getline(parts, n, ',');
    for (int i = 0; i <= ControlScheme::kKeySlots; ++i) {
      if (!ValidName(names[i], i == ControlScheme::kKeySlots)) return refuse("unknown control \"" + names[i] + "\"");
      SlotName(*it, i) = names[i];
    }
  }
  // Counted over the merged table, because actions absent from the text keep their defaults: a
  // stored "E" on one action clashes with a default "E" on another, and the whole text is refused.
  std::map<std::string, int> uses;
  for (const ControlScheme::Action& a : actions) {
    for (const std::string& k : a.keys) uses[k]++;
    uses[a.pad]++;
  }
  for (const auto& [name, count] : uses)
    if (!name.empty() && count > 1) return refuse("\"" + name + "\" bound twice");
  return true;
}

}  // namespace

void ControlScheme::Install(std::vector<Action> defaults, std::string storeKey) {
  State().defaults = std::move(defaults);
  State().storeKey = std::move(storeKey);
  Load();
}

bool ControlScheme::installed() { return !State().defaults.empty(); }

const std::vector<ControlScheme::Action>& ControlScheme::Actions() { return State().actions; }

// The pointer leads into the live table; don't hold it across Install, Load, ResetToDefaults or
// Reset, which replace the contents.
const ControlScheme::Action* ControlScheme::Find(const std::string& action) { return Mutable(action); }

std::string ControlScheme::ActionOfKey(const std::string& key) {
  // Unbound slots hold "", so an empty key would otherwise find the first action with a free slot.
  if (key.empty()) return "";
  for (const Action& a : State().actions)
    for (const std::string& k : a.keys)
      if (k == key) return a.id;
  return "";
}

std::string ControlScheme::ActionOfPad(const std::string& pad) {
  if (pad.empty()) return "";
  for (const Action& a : State().actions)
    if (a.pad == pad) return a.id;
  return "";
}

bool ControlScheme::Bind(const Slot& slot, const std::string& name, std::string* error) {
  auto refuse = [error](const std::string& why) {
    State().message = why;
    if (error) *error = why;
    return false;
  };
  Action* action = Mutable(slot.action);
  if (!action || slot.slot < 0 || slot.slot > kKeySlots) return refuse("no such control slot");
  const bool pad = slot.slot == kKeySlots;
  // The last test keeps a pad name out of a key slot even if the key check were to accept it.
  if (name.empty() || !ValidName(name, pad) || IsPadName(name) != pad)
    return refuse(DisplayName(name) + (pad ? " is not a gamepad button" : " cannot be bound"));
  const std::optional<Slot> holder = Holder(State().actions, name);
  // Finding the name in the very slot being bound is no conflict, so pressing the current key
  // again succeeds.
  if (holder && (holder->action != slot.action || holder->slot != slot.slot))
    return refuse(DisplayName(name) + " is already used for " + Find(holder->action)->label);
  SlotName(*action, slot.slot) = name;
  State().message.clear();
  Save();
  return true;
}

void ControlScheme::ResetToDefaults() {
  State().actions = State().defaults;
  State().message.clear();
  // Stores the defaults as explicit text rather than removing the entry.
  Save();
}

void ControlScheme::Load() {
  // Set first, so each early return below leaves the defaults in force.
  State().actions = State().defaults;
  const std::string& key = State().storeKey;
  if (key.empty() || !Prefs::HasKey(key)) return;
  // Parsed into a copy, which replaces the table only once the whole text is accepted.
  std::vector<Action> loaded = State().defaults;
  std::string error;
  if (!Parse(Prefs::GetString(key), loaded, &error)) {
    Log::Warning("stored controls not used (" + error + "); the default controls apply");
    return;
  }
  State().actions = std::move(loaded);
}

void ControlScheme::BeginCapture(const Slot& slot) {
  State().capturing = slot;
  State().message.clear();
}

void ControlScheme::CancelCapture() { State().capturing.reset(); }

std::optional<ControlScheme::Slot> ControlScheme::capturing() { return State().capturing; }

bool ControlScheme::Capture(const std::string& name) {
  const std::optional<Slot> slot = State().capturing;
  if (!slot) return false;
  // Capture ends before the outcome is known: after a refused name the page must call BeginCapture
  // again. The slot was copied above, so it outlives this reset.
  State().capturing.reset();
  // Escape leaves the binding and the message, cleared by BeginCapture, as they are.
  if (name != "Escape") Bind(*slot, name, nullptr);
  return true;
}

const std::string& ControlScheme::message() { return State().message; }

std::string ControlScheme::DisplayName(const std::string& name) {
  static const std::map<std::string, std::string> keys = {
      {"UpArrow", "Up"},           {"DownArrow", "Down"},       {"LeftArrow", "Left"},
      {"RightArrow", "Right"},     {"LeftShift", "L Shift"},    {"RightShift", "R Shift"},
      {"LeftControl", "L Ctrl"},   {"RightControl", "R Ctrl"},  {"Return", "Enter"},
      {"Escape", "Esc"},           {"PageUp", "Page Up"},       {"PageDown", "Page Down"},
      {"Backspace", "Backspace"},
  };
  if (name.empty()) return "-";
  if (auto it = keys.find(name); it != keys.end()) return it->second;
  for (const auto& [id, shown] : PadNames())
    if (name == id) return shown;
  // Digit keys lose their prefix: "Alpha7" has six characters and shows as "7".
  if (name.size() == 6 && name.rfind("Alpha", 0) == 0) return name.substr(5);
  return name;
}

bool ControlScheme::IsPadName(const std::string& name) {
  return std::any_of(PadNames().begin(), PadNames().end(), [&](const auto& p) { return name == p.first; });
}

void ControlScheme::Reset() { State() = SchemeState{}; }

}  // namespace hs
