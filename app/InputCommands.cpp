/*
 * Turns the words of an input command into calls on the global Input state. Each command reads and
 * checks all its arguments, up to End(), before it changes anything, so a malformed line leaves
 * the input as it was. Most settings stay until another command changes them; press and key tap
 * also queue their own release with the context, to run after the next frame.
 */
#include "app/InputCommands.h"

#include <set>

#include "app/ScenarioContext.h"
#include "app/SceneLookup.h"
#include "platform/input/Input.h"
#include "platform/runtime/TextExcerpt.h"

namespace hs {
namespace {

// The axes and held buttons the game's input provides (the desktop maps keys and pads onto them).
const std::set<std::string> kAxes = {"Horizontal", "Vertical", "Mouse X", "Mouse Y"};
const std::set<std::string> kButtons = {"Jump"};

// The set is sorted, so the axes come out as "Horizontal|Mouse X|Mouse Y|Vertical".
std::string Listed(const std::set<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : "|") + n;
  return out;
}

// The names of the on-screen virtual buttons in the loaded scenes.
std::set<std::string> VirtualButtonNames() {
  std::set<std::string> names;
  const TypeInfo* type = Registry::Find("VirtualButton");
  const FieldInfo* field = type ? type->FindField("buttonName") : nullptr;
  // A missing type or field gives an empty set, which Press reports as having no on-screen button.
  if (!field) return names;
  for (Component* c : SceneLookup::Instances(*type)) names.insert(field->get(type->cast(c)).ToString());
  return names;
}

void Press(ScenarioArgs& a, ScenarioContext& context) {
  const std::string name = a.Word("a BUTTON");
  a.End();
  const std::set<std::string> known = VirtualButtonNames();
  if (!known.count(name))
    Malformed("unknown button " + Excerpt(name) +
              (known.empty() ? ": no on-screen button in the loaded scenes" : " (on screen: " + Listed(known) + ")"));
  Input::SetVirtualButton(name, true);
  // The release runs after this function has returned, so the lambda holds its own copy of the
  // name.
  context.AfterNextFrame([name] { Input::SetVirtualButton(name, false); });
}

void KeyCommand(ScenarioArgs& a, ScenarioContext& context) {
  const std::string name = a.Word("a KEY");
  const KeyCode key = Input::KeyFromName(name);
  if (key == KeyCode::None) Malformed("unknown key " + Excerpt(name));
  const std::string how = a.OneOf("an action", {"down", "up", "tap"});
  a.End();
  // Both down and tap press the key here; tap differs only in the queued release.
  Input::SetKey(key, how != "up");
  if (how == "tap") context.AfterNextFrame([key] { Input::SetKey(key, false); });
}

void Axis(ScenarioArgs& a) {
  const std::string name = a.Word("an axis NAME");
  if (!kAxes.count(name)) Malformed("unknown axis " + Excerpt(name) + " (axes: " + Listed(kAxes) + ")");
  const float value = a.Float("a VALUE");
  a.End();
  Input::SetAxis(name, value);
}

void ButtonCommand(ScenarioArgs& a) {
  const std::string name = a.Word("a button NAME");
  if (!kButtons.count(name)) Malformed("unknown button " + Excerpt(name) + " (buttons: " + Listed(kButtons) + ")");
  const std::string how = a.OneOf("a state", {"down", "up"});
  a.End();
  Input::SetButton(name, how == "down");
}

void TouchCommand(ScenarioArgs& a) {
  const auto id = a.Integer("a touch ID", 0, 1000);
  const float x = a.Float("X");
  const float y = a.Float("Y");
  const std::string how = a.OneOf("a phase", {"down", "move", "up"});
  a.End();
  // OneOf has limited the word to three, so whatever is neither down nor move is up.
  const TouchPhase phase = how == "down" ? TouchPhase::Began : how == "move" ? TouchPhase::Moved : TouchPhase::Ended;
  Input::SetTouch(static_cast<int>(id), Vector2{x, y}, phase);
}

void Mouse(ScenarioArgs& a) {
  // The first word is only looked at, because it may be an X coordinate that Float still has to
  // read.
  const std::string first = a.Peek();
  if (first == "down" || first == "up") {
    a.Word("down or up");
    a.End();
    return Input::SetMouseButton(0, first == "down");
  }
  const float x = a.Float("X Y, down or up");
  const float y = a.Float("Y");
  a.End();
  Input::SetMousePosition(Vector2{x, y});
}

}  // namespace

// The press and key entries keep a reference to the context, so it must outlive the table.
void InputCommands::Register(CommandTable& table, ScenarioContext& context) {
  table["press"] = [&context](ScenarioArgs& a) { Press(a, context); };
  table["key"] = [&context](ScenarioArgs& a) { KeyCommand(a, context); };
  table["axis"] = Axis;
  table["button"] = ButtonCommand;
  table["touch"] = TouchCommand;
  table["mouse"] = Mouse;
}

}  // namespace hs
