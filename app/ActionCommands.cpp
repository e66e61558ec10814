/*
 * Carries out the scenario commands that act on the running game. Register puts one handler per
 * command word in the table. A handler reads its words from left to right, finds the named objects
 * and members through PathResolver, Registry or ButtonClick, and then acts. A line it cannot
 * understand ends in Malformed. Click, Call and Raise keep a SceneManager::LoadHold alive while
 * they run game code.
 */
#include "app/ActionCommands.h"

#include <cctype>

#include "app/ButtonClick.h"
#include "app/PathResolver.h"
#include "app/ScenarioContext.h"
#include "app/Teleport.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/TextExcerpt.h"

namespace hs {
namespace {

// Takes every word that is left, so a caller needs no End() after it.
std::vector<Value> Arguments(ScenarioArgs& a) {
  std::vector<Value> args;
  while (!a.done()) args.push_back(a.Operand("an argument").Get());
  return args;
}

void Click(ScenarioArgs& a, ScenarioContext& context) {
  const std::string target = a.Word("a TARGET");
  a.End();
  SceneManager::LoadHold hold;
  // A button that cannot be clicked does not fail the line: the reason comes back as text and
  // becomes a notice.
  const std::string ignored = ButtonClick::Click(PathResolver::Target(target));
  if (!ignored.empty()) context.Notice("click " + Excerpt(target) + " ignored: " + ignored);
}

void Call(ScenarioArgs& a) {
  const std::string path = a.Word("Type.Operation");
  const std::vector<Value> args = Arguments(a);
  SceneManager::LoadHold hold;
  PathResolver::Call(path, args);
}

void Set(ScenarioArgs& a) {
  const std::string path = a.Word("TARGET.field");
  const ScenarioOperand value = a.Operand("a VALUE");
  // Checked before the write, so a line with words left over changes nothing.
  a.End();
  PathResolver::Write(path, value.Get());
}

void Raise(ScenarioArgs& a) {
  const std::string name = a.Word("Type.Event");
  // Only the first dot splits: A.B.C looks for event "B.C" on type A.
  const size_t dot = name.find('.');
  if (dot == std::string::npos) Malformed("raise needs Type.Event, got " + Excerpt(name));
  const TypeInfo* type = Registry::Find(name.substr(0, dot));
  if (!type) Malformed("unknown type " + Excerpt(name.substr(0, dot)));
  const EventInfo* event = type->FindEvent(name.substr(dot + 1));
  if (!event) Malformed("unknown event " + Excerpt(name));
  const std::vector<Value> args = Arguments(a);
  if (static_cast<int>(args.size()) != event->arity)
    Malformed(Excerpt(name) + " takes " + std::to_string(event->arity) + " argument(s), got " +
              std::to_string(args.size()));
  std::string error;
  SceneManager::LoadHold hold;
  if (!event->raise(args, &error)) Malformed("raise " + Excerpt(name) + ": " + error);
}

// Three statements fix the reading order; as constructor arguments the calls could run in any
// order and swap the axes.
Vector3 ReadVector(ScenarioArgs& a, const char* what) {
  const float x = a.Float(what);
  const float y = a.Float(what);
  const float z = a.Float(what);
  return Vector3(x, y, z);
}

// Looks at the first character only, so "-3", ".5" and "+2" pass and "turn" does not. "-x" passes
// too and is left to Float.
bool NextIsNumber(const ScenarioArgs& a) {
  const std::string w = a.Peek();
  return !w.empty() && (std::isdigit(static_cast<unsigned char>(w[0])) || w[0] == '-' || w[0] == '.' || w[0] == '+');
}

void TeleportTo(ScenarioArgs& a, GameObject& object) {
  const std::string otherPath = a.Word("OTHER");
  const Transform& other = *PathResolver::TargetObject(otherPath)->transform();
  const Vector3 offset = NextIsNumber(a) ? ReadVector(a, "DX DY DZ") : Vector3();
  float turn = 0;
  // Anything but `turn` here is left over, and End() names it.
  if (a.Peek() == "turn") {
    a.Word("turn");
    turn = a.Float("DEG");
  }
  a.End();
  // The offset is in OTHER's own axes; the heading keeps only its turn about the vertical.
  const Vector3 position = other.position() + other.rotation() * offset;
  // With OTHER heading 90, "turn 45" gives a yaw of 135. Pitch and roll are dropped.
  const float yaw = other.eulerAngles().y + turn;
  Teleport::Place(object, position, Quaternion::Euler(0, yaw, 0));
}

void TeleportCommand(ScenarioArgs& a) {
  const std::string target = a.Word("a TARGET");
  GameObject& object = *PathResolver::TargetObject(target);
  if (a.Peek() == "to") {
    a.Word("to");
    return TeleportTo(a, object);
  }
  const Vector3 position = ReadVector(a, "X Y Z");
  // Without YAW the object keeps its whole rotation; with one, its pitch and roll become 0.
  Quaternion rotation = object.transform()->rotation();
  if (!a.done()) rotation = Quaternion::Euler(0, a.Float("YAW"), 0);
  a.End();
  Teleport::Place(object, position, rotation);
}

}  // namespace

// The click handler holds a reference to the context, which must therefore outlive the table's
// use.
void ActionCommands::Register(CommandTable& table, ScenarioContext& context) {
  table["click"] = [&context](ScenarioArgs& a) { Click(a, context); };
  table["call"] = Call;
  table["set"] = Set;
  table["raise"] = Raise;
  table["teleport"] = TeleportCommand;
}

}  // namespace hs
