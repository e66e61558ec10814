#pragma once
#include <string>
#include <vector>

#include "platform/runtime/Registry.h"
#include "platform/runtime/Value.h"

namespace hs {

class GameObject;

// Resolves the reference part of scenario queries and targets: `Type.field`, `Type[i].field`,
// `TARGET.Type.field`, `obj:NAME` / `obj:A/B/C`, child-name descent (`panel/PlayButton`), list
// elements and counts, record fields, vector components and the object-level properties.
// A null reference met on the way reads as null; names that do not exist throw a malformed
// ScenarioError.
class PathResolver {
 public:
  // The value at the end of the path. A bare Type stands for its one live instance.
  static Value Read(const std::string& path);
  // The object or component the path names; throws when it is null or not an object.
  static Object* Target(const std::string& path);
  static GameObject* TargetObject(const std::string& path);
  // Writes the last member of the path (a registered field or an object-level property).
  static void Write(const std::string& path, const Value& value);
  // Calls the operation named by the last member of the path; returns its result.
  static Value Call(const std::string& path, const std::vector<Value>& args);

 private:
  struct Segment {
    std::string name;
    std::vector<int> indices;
    std::vector<std::string> children;
  };
  // Where a walk stands: a Type named at the start and still awaiting a member, or a value.
  struct Cursor {
    const TypeInfo* type = nullptr;
    Value value;
    std::string path;
  };

  static std::vector<Segment> Split(const std::string& path);
  static Segment ParseSegment(const std::string& text, bool first, const std::string& path);
  static Cursor Walk(const std::vector<Segment>& segments, size_t count);
  static Cursor Start(const Segment& first);
  static Value Tail(Value v, const Segment& segment, std::string& path);
  static Value Member(const Cursor& at, const std::string& name);
  static Value ObjectMember(Object* obj, const std::string& name, const std::string& path);
  static Value Index(const Value& v, int index, const std::string& path);
  static Value Child(const Value& v, const std::string& name, const std::string& path);
  static Value Instance(const TypeInfo& type);
  // The cursor's value for a member access; a Type becomes its one live instance.
  static Value Holder(const Cursor& at);
  static const std::string& LastName(const std::vector<Segment>& segments, const std::string& path);
};

}  // namespace hs
