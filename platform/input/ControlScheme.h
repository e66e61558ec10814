#pragma once
#include <optional>
#include <string>
#include <vector>

namespace hs {

// Which physical keys and gamepad buttons work each action of a control table, and the
// player's changes to them. The front end installs its table (the actions with their default
// keys and pad button) and reads the bindings when a key or button comes in; the settings
// page lists and rebinds them. Keys are named as Input::KeyFromName names them ("UpArrow",
// "W", "LeftShift"), pad buttons by their place ("PadA", "PadDPadUp", "PadRightShoulder"). One key or
// button works one action slot at most: a rebinding that would share it is refused.
// The bindings are kept as one text in the preference store. Main thread only.
class ControlScheme {
 public:
  static constexpr int kKeySlots = 2;

  struct Action {
    std::string id;
    std::string label;
    std::string keys[kKeySlots];
    std::string pad;
  };
  // A slot of an action: key slot 0 or 1, or the pad button (slot kKeySlots).
  struct Slot {
    std::string action;
    int slot = 0;
  };

  ControlScheme() = delete;

  // Sets the table and its defaults, then reads the player's changes from the store under
  // `storeKey` (nothing stored, or damaged text: the defaults, with a log line for damage).
  static void Install(std::vector<Action> defaults, std::string storeKey);
  static bool installed();
  // The actions in table order with their bindings now.
  static const std::vector<Action>& Actions();
  static const Action* Find(const std::string& action);
  // The action a key or pad button works, or empty.
  static std::string ActionOfKey(const std::string& key);
  static std::string ActionOfPad(const std::string& pad);

  // Binds the slot to `name` (a key for a key slot, a pad button for the pad slot) and saves.
  // Refused, with the reason in *error, for an unknown name or one that works another slot.
  static bool Bind(const Slot& slot, const std::string& name, std::string* error);
  // Every binding back to the table's defaults, saved.
  static void ResetToDefaults();
  // Reads the stored changes again (the defaults when none are stored).
  static void Load();

  // A slot waiting for its new key or button: the front end hands it the next one pressed
  // (Escape cancels) instead of working the game with it.
  static void BeginCapture(const Slot& slot);
  static void CancelCapture();
  static std::optional<Slot> capturing();
  // Binds the waiting slot to the pressed key or button; the result as Bind's. True when a
  // slot was waiting (the press is used up either way).
  static bool Capture(const std::string& name);
  // The outcome of the last Bind or Capture, for the page to show ("" once bound).
  static const std::string& message();

  // Short names for the page ("Up", "L Shift", "RB", "D-pad up"); the name itself otherwise.
  static std::string DisplayName(const std::string& name);
  static bool IsPadName(const std::string& name);
  // Empty table, no capture (tests).
  static void Reset();
};

}  // namespace hs
