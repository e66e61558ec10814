#include "app/InputCommands.h"

#include "app/ScenarioContext.h"
#include "platform/input/Input.h"

namespace hs {
namespace {

void Press(ScenarioArgs& a, ScenarioContext& context) {
  const std::string name = a.Word("a BUTTON");
  a.End();
  Input::SetVirtualButton(name, true);
  context.AfterNextFrame([name] { Input::SetVirtualButton(name, false); });
}

void KeyCommand(ScenarioArgs& a, ScenarioContext& context) {
  const std::string name = a.Word("a KEY");
  const KeyCode key = Input::KeyFromName(name);
  if (key == KeyCode::None) Malformed("unknown key " + name);
  const std::string how = a.OneOf("an action", {"down", "up", "tap"});
  a.End();
  Input::SetKey(key, how != "up");
  if (how == "tap") context.AfterNextFrame([key] { Input::SetKey(key, false); });
}

void Axis(ScenarioArgs& a) {
  const std::string name = a.Word("an axis NAME");
  const double value = a.Number("a VALUE");
  a.End();
  Input::SetAxis(name, static_cast<float>(value));
}

void ButtonCommand(ScenarioArgs& a) {
  const std::string name = a.Word("a button NAME");
  const std::string how = a.OneOf("a state", {"down", "up"});
  a.End();
  Input::SetButton(name, how == "down");
}

void TouchCommand(ScenarioArgs& a) {
  const auto id = a.Integer("a touch ID", 0, 1000);
  const double x = a.Number("X");
  const double y = a.Number("Y");
  const std::string how = a.OneOf("a phase", {"down", "move", "up"});
  a.End();
  const TouchPhase phase = how == "down" ? TouchPhase::Began : how == "move" ? TouchPhase::Moved : TouchPhase::Ended;
  Input::SetTouch(static_cast<int>(id), Vector2{static_cast<float>(x), static_cast<float>(y)}, phase);
}

void Mouse(ScenarioArgs& a) {
  const std::string first = a.Peek();
  if (first == "down" || first == "up") {
    a.Word("down or up");
    a.End();
    return Input::SetMouseButton(0, first == "down");
  }
  const double x = a.Number("X Y, down or up");
  const double y = a.Number("Y");
  a.End();
  Input::SetMousePosition(Vector2{static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace

void InputCommands::Register(CommandTable& table, ScenarioContext& context) {
  table["press"] = [&context](ScenarioArgs& a) { Press(a, context); };
  table["key"] = [&context](ScenarioArgs& a) { KeyCommand(a, context); };
  table["axis"] = Axis;
  table["button"] = ButtonCommand;
  table["touch"] = TouchCommand;
  table["mouse"] = Mouse;
}

}  // namespace hs
