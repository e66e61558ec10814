/*
 * Resolves a dotted path such as Type.field[2]/child.x against the live game, to read it, write it
 * or call it. Split cuts the text into segments and Walk resolves them from left to right into a
 * Cursor, which holds either a bare type or a value, plus the path so far for messages. Read walks
 * the whole path; Write and Call stop one segment short and look up the last name themselves. A
 * null met on the way makes Read give null, but Write and Call refuse a null holder.
 */
#include "app/PathResolver.h"

#include "app/ObjectProperties.h"
#include "app/ScenarioError.h"
#include "app/SceneLookup.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/TextExcerpt.h"
#include "platform/runtime/ValueTraits.h"

namespace hs {
namespace {

constexpr const char* kObjPrefix = "obj:";

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

int ParseIndex(const std::string& text, const std::string& path) {
  // Digits only, so an index is never negative. At most nine of them, so the largest, 999999999,
  // fits an int and std::stoi cannot overflow.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    Malformed("bad index [" + Excerpt(text) + "] in " + Excerpt(path));
  return std::stoi(text);
}

// self is null for a static field.
Value ReadField(const FieldInfo& field, void* self) { return field.get(self); }

void WriteField(const FieldInfo& field, void* self, const Value& value, const std::string& path) {
  // A field registered without a setter is read-only.
  if (!field.set) Malformed(Excerpt(path) + " is read-only");
  std::string error;
  if (!field.set(self, value, &error)) Malformed("cannot set " + Excerpt(path) + ": " + error);
}

// The overload of `name` that takes args.size() arguments, or a message naming the counts it takes.
const OpInfo* Overload(const TypeInfo& type, const std::string& name, size_t argCount, const TypeInfo** owner,
                       const std::string& path) {
  // FindCall also fills *owner when owner is not null; Call needs it to pass the right self.
  if (const OpInfo* op = type.FindCall(name, static_cast<int>(argCount), owner)) return op;
  Malformed(Excerpt(path) + " takes " + type.ArgCounts(name) + " argument(s), got " + std::to_string(argCount));
}

Value CallOp(const OpInfo& op, void* self, const std::vector<Value>& args, const std::string& path) {
  Value result;
  std::string error;
  if (!op.call(self, args, &result, &error)) Malformed(Excerpt(path) + ": " + error);
  return result;
}

// An unknown name gives a Value of kind None. A real component is a number, even at 0, so Member
// can tell the two apart.
Value VectorMember(const Vector3& v, const std::string& name) {
  if (name == "x") return Value::Number(v.x);
  if (name == "y") return Value::Number(v.y);
  if (name == "z") return Value::Number(v.z);
  return Value();
}

Value ColorMember(const Color& c, const std::string& name) {
  if (name == "r") return Value::Number(c.r);
  if (name == "g") return Value::Number(c.g);
  if (name == "b") return Value::Number(c.b);
  if (name == "a") return Value::Number(c.a);
  return Value();
}

// Never returns, so callers can end on it without a return value.
[[noreturn]] void UnknownField(const std::string& path, const std::string& name) {
  Malformed("unknown field " + Excerpt(path) + "." + Excerpt(name));
}

}  // namespace

// "A.b[1].c" gives A, b[1] and c. An empty path still yields one piece, which ParseSegment
// refuses, so callers may rely on segments[0] and back().
std::vector<PathResolver::Segment> PathResolver::Split(const std::string& path) {
  std::vector<Segment> out;
  size_t start = 0;
  while (true) {
    const size_t dot = path.find('.', start);
    const std::string piece = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    out.push_back(ParseSegment(piece, out.empty(), path));
    if (dot == std::string::npos) return out;
    start = dot + 1;
  }
}

PathResolver::Segment PathResolver::ParseSegment(const std::string& text, bool first, const std::string& path) {
  Segment s;
  // Only the first segment can name a scene object; its brackets and slashes are not parsed here
  // but stay in the name.
  if (first && StartsWith(text, kObjPrefix)) {
    s.name = text;  // the object path keeps its slashes
    return s;
  }
  size_t slash = text.find('/');
  std::string head = text.substr(0, slash);
  // "list[2]/Arm/Hand" has the head "list[2]" and the children Arm and Hand. Brackets are parsed
  // in the head only, so one after a slash belongs to the child's name.
  while (slash != std::string::npos) {
    const size_t next = text.find('/', slash + 1);
    s.children.push_back(text.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1));
    // Refuses "a//b" and a trailing slash.
    if (s.children.back().empty()) Malformed("empty child name in " + Excerpt(path));
    slash = next;
  }
  const size_t bracket = head.find('[');
  s.name = head.substr(0, bracket);
  for (size_t open = bracket; open != std::string::npos; open = head.find('[', open + 1)) {
    const size_t close = head.find(']', open);
    // After a closing bracket only the end or another opening one may follow: "a[1][2]" gives 1
    // and 2, while "a[1" and "a[1]b" are refused.
    if (close == std::string::npos || (close + 1 < head.size() && head[close + 1] != '['))
      Malformed("bad index in " + Excerpt(path));
    s.indices.push_back(ParseIndex(head.substr(open + 1, close - open - 1), path));
  }
  if (s.name.empty()) Malformed("malformed reference " + (path.empty() ? std::string("(empty)") : Excerpt(path)));
  return s;
}

// Resolves the first count segments; Write and Call pass one less than there are, to get the
// holder of the last name.
PathResolver::Cursor PathResolver::Walk(const std::vector<Segment>& segments, size_t count) {
  Cursor at = Start(segments[0]);
  for (size_t i = 1; i < count; ++i) {
    const Segment& s = segments[i];
    Cursor next;
    // The member comes first, then its own indices and children. Member gets the holder's path for
    // its messages, while Tail extends next.path as it goes.
    next.value = Member(at, s.name);
    next.path = at.path + "." + s.name;
    next.value = Tail(next.value, s, next.path);
    at = next;
  }
  return at;
}

PathResolver::Cursor PathResolver::Start(const Segment& first) {
  Cursor at;
  at.path = first.name;
  if (StartsWith(first.name, kObjPrefix)) {
    // 4 is the length of kObjPrefix.
    at.value = Value::Obj(SceneLookup::Named(first.name.substr(4)));
    return at;
  }
  const TypeInfo* type = Registry::Find(first.name);
  if (!type) Malformed("unknown type " + Excerpt(first.name));
  // A bare type is not tied to an instance yet: its static members need none, and Instance would
  // refuse a type with no instance or several.
  if (first.indices.empty() && first.children.empty()) {
    at.type = type;
    return at;
  }
  // A copy, because the first index picks the instance and must not reach Tail. "Type[1]/Arm"
  // takes the second live instance and then its child Arm; in "Type[1][0]" the 0 does reach Tail,
  // where Index refuses it because an instance is not a list.
  Segment rest = first;
  if (!first.indices.empty()) {
    const std::vector<Component*> all = SceneLookup::Instances(*type);
    const int i = first.indices[0];
    if (i >= static_cast<int>(all.size()))
      Malformed(Excerpt(first.name) + "[" + std::to_string(i) + "]: there are " + std::to_string(all.size()) +
                " live instances of " + first.name);
    at.value = Value::Obj(all[i]);
    at.path += "[" + std::to_string(i) + "]";
    rest.indices.erase(rest.indices.begin());
  } else {
    // "Type/Arm" without an index works only while exactly one instance is live.
    at.value = Instance(*type);
  }
  at.value = Tail(at.value, rest, at.path);
  return at;
}

// Each step extends path only after it succeeded, so an error in the second index of "grid[1][7]"
// names "grid[1]" as the list.
Value PathResolver::Tail(Value v, const Segment& segment, std::string& path) {
  for (int i : segment.indices) {
    v = Index(v, i, path);
    path += "[" + std::to_string(i) + "]";
  }
  for (const std::string& child : segment.children) {
    v = Child(v, child, path);
    path += "/" + child;
  }
  return v;
}

// Refuses to choose among several instances, since the pick would hang on their order; the path
// must then say Type[i].
Value PathResolver::Instance(const TypeInfo& type) {
  const std::vector<Component*> all = SceneLookup::Instances(type);
  if (all.empty()) Malformed("no live instance of " + type.name);
  if (all.size() > 1) Malformed(std::to_string(all.size()) + " live instances of " + type.name + ", index one");
  return Value::Obj(all[0]);
}

// Ties a bare type to its single instance at the moment a value is needed.
Value PathResolver::Holder(const Cursor& at) { return at.type ? Instance(*at.type) : at.value; }

Value PathResolver::Member(const Cursor& at, const std::string& name) {
  if (at.type) {
    const FieldInfo* f = at.type->FindField(name);
    // Statics are tried before Holder, so they can be read with no live instance or with many.
    if (f && f->isStatic) return ReadField(*f, nullptr);
  }
  const Value v = Holder(at);
  // Null passes through without a check of the name, so "a.b.c" reads null when b is null.
  if (v.isNull()) return Value();
  switch (v.kind()) {
    case Value::Kind::Object:
      return ObjectMember(v.asObject(), name, at.path);
    case Value::Kind::Record: {
      const FieldInfo* f = v.recordType() ? v.recordType()->FindField(name) : nullptr;
      if (!f) UnknownField(at.path, name);
      return ReadField(*f, v.recordSelf());
    }
    case Value::Kind::List:
      // The one member a list has; its elements are reached by Index.
      if (name == "count") return Value::Number(static_cast<double>(v.items().size()));
      break;
    case Value::Kind::Vector:
      if (Value m = VectorMember(v.asVector(), name); m.kind() != Value::Kind::None) return m;
      break;
    case Value::Kind::Color:
      if (Value m = ColorMember(v.asColor(), name); m.kind() != Value::Kind::None) return m;
      break;
    default:
      break;
  }
  UnknownField(at.path, name);
}

// Order of lookup: the referenced component's own field, the object-level properties, a
// component type on the object, then a field of whichever component on the object has it.
Value PathResolver::ObjectMember(Object* obj, const std::string& name, const std::string& path) {
  auto* component = dynamic_cast<Component*>(obj);
  GameObject* object = AsGameObject(obj);
  const FieldInfo* field = nullptr;
  void* self = nullptr;
  // FindField sets field and self as a pair, so self, not the component pointer, goes to the
  // getter.
  if (component && SceneLookup::FindField(*component, name, &field, &self)) return ReadField(*field, self);
  if (!object) UnknownField(path, name);
  Value out;
  if (ObjectProperties::Read(*object, component, name, &out)) return out;
  // A component type's name settles the lookup: if the object lacks that component this is an
  // error, and fields of the same name are not tried.
  if (const TypeInfo* type = Registry::Find(name); type && type->isComponent) {
    Component* c = SceneLookup::ComponentOf(*object, *type);
    if (!c) Malformed(Excerpt(path) + " has no " + name + " component");
    return Value::Obj(c);
  }
  for (Component* c : SceneLookup::Components(*object))
    if (SceneLookup::FindField(*c, name, &field, &self)) return ReadField(*field, self);
  // Reached only for a reference to the object itself, since Read has already answered "enabled"
  // for a component.
  if (name == "enabled") {
    // An object stands for its main component: the first one after the transform.
    const std::vector<Component*> all = SceneLookup::Components(*object);
    if (all.size() > 1) return Value::Bool(all[1]->isEnabled());
  }
  UnknownField(path, name);
}

Value PathResolver::Index(const Value& v, int index, const std::string& path) {
  if (v.isNull()) return Value();
  if (v.kind() != Value::Kind::List) Malformed(Excerpt(path) + " is not a list");
  const size_t n = v.items().size();
  // The index is never negative, so the cast is exact; a list of 3 takes 0 to 2.
  if (static_cast<size_t>(index) >= n)
    Malformed(Excerpt(path) + "[" + std::to_string(index) + "] is out of range: it has " + std::to_string(n) +
              " elements");
  return v.items()[index];
}

Value PathResolver::Child(const Value& v, const std::string& name, const std::string& path) {
  if (v.isNull()) return Value();
  if (v.kind() != Value::Kind::Object) Malformed(Excerpt(path) + " is not an object");
  // The parent may be given as an object or as one of its components.
  return Value::Obj(SceneLookup::Child(*AsGameObject(v.asObject()), name, path));
}

Value PathResolver::Read(const std::string& path) {
  const std::vector<Segment> segments = Split(path);
  // Holder matters when the path is a type name alone: it then reads as the type's single
  // instance.
  return Holder(Walk(segments, segments.size()));
}

// For callers that need an object to act on, so null is an error here, unlike in Read.
Object* PathResolver::Target(const std::string& path) {
  const Value v = Read(path);
  if (v.isNull()) Malformed(Excerpt(path) + " is null");
  if (v.kind() != Value::Kind::Object) Malformed(Excerpt(path) + " is not an object: it reads " + v.ToString());
  return v.asObject();
}

GameObject* PathResolver::TargetObject(const std::string& path) { return AsGameObject(Target(path)); }

// Returns a reference into segments, which must outlive it. The last segment must be a plain name
// after at least one other, so "a.b[2]" can be read but neither written nor called.
const std::string& PathResolver::LastName(const std::vector<Segment>& segments, const std::string& path) {
  const Segment& last = segments.back();
  if (segments.size() < 2 || !last.indices.empty() || !last.children.empty())
    Malformed(Excerpt(path) + " does not end in a member name");
  return last.name;
}

void PathResolver::Write(const std::string& path, const Value& value) {
  const std::vector<Segment> segments = Split(path);
  const std::string& name = LastName(segments, path);
  const Cursor at = Walk(segments, segments.size() - 1);
  if (at.type) {
    const FieldInfo* f = at.type->FindField(name);
    // A static field is written without looking for an instance; an instance field falls through
    // to Holder.
    if (f && f->isStatic) return WriteField(*f, nullptr, value, path);
  }
  const Value holder = Holder(at);
  if (holder.isNull()) Malformed(Excerpt(at.path) + " is null");
  if (holder.kind() == Value::Kind::Record) {
    const FieldInfo* f = holder.recordType() ? holder.recordType()->FindField(name) : nullptr;
    if (!f) UnknownField(at.path, name);
    return WriteField(*f, holder.recordSelf(), value, path);
  }
  // Vectors, colors and lists have no writable members: "obj:Door.position.x" can be read, but
  // only the whole position can be set.
  if (holder.kind() != Value::Kind::Object) UnknownField(at.path, name);
  auto* component = dynamic_cast<Component*>(holder.asObject());
  GameObject* object = AsGameObject(holder.asObject());
  const FieldInfo* field = nullptr;
  void* self = nullptr;
  // The same order as in ObjectMember, without the step for component types: own field, object
  // properties, then the fields of the object's other components.
  if (component && SceneLookup::FindField(*component, name, &field, &self))
    return WriteField(*field, self, value, path);
  // False means only that the name is not a property; a value that does not fit throws and ends
  // the search.
  if (object && ObjectProperties::Write(*object, component, name, value)) return;
  for (Component* c : object ? SceneLookup::Components(*object) : std::vector<Component*>{})
    if (SceneLookup::FindField(*c, name, &field, &self)) return WriteField(*field, self, value, path);
  UnknownField(at.path, name);
}

Value PathResolver::Call(const std::string& path, const std::vector<Value>& args) {
  const std::vector<Segment> segments = Split(path);
  const std::string& name = LastName(segments, path);
  const Cursor at = Walk(segments, segments.size() - 1);
  if (at.type) {
    // The name is checked apart from the count, so a known operation with the wrong number of
    // arguments gets the message that lists the counts it takes.
    if (!at.type->FindOp(name)) Malformed("unknown operation " + Excerpt(path));
    // No owner is asked for, since a static operation runs without a self. An overload that is not
    // static is looked up again below, on an instance.
    const OpInfo* op = Overload(*at.type, name, args.size(), nullptr, path);
    if (op->isStatic) return CallOp(*op, nullptr, args, path);
  }
  const Value holder = Holder(at);
  if (holder.isNull()) Malformed(Excerpt(at.path) + " is null");
  if (holder.kind() != Value::Kind::Object) Malformed("unknown operation " + Excerpt(path));
  auto* component = dynamic_cast<Component*>(holder.asObject());
  GameObject* object = AsGameObject(holder.asObject());
  std::vector<Component*> candidates = object ? SceneLookup::Components(*object) : std::vector<Component*>{};
  // The referenced component first, then whichever component on its object has the operation.
  if (component) candidates.insert(candidates.begin(), component);
  // The referenced component can be in the list twice, which does no harm because the first match
  // returns.
  for (Component* c : candidates) {
    const TypeInfo* type = SceneLookup::TypeOf(*c);
    // The first component that knows the name decides. If none of its overloads takes this many
    // arguments, Overload throws and later components are not tried.
    if (!type || !type->FindOp(name)) continue;
    const TypeInfo* owner = nullptr;
    const OpInfo* op = Overload(*type, name, args.size(), &owner, path);
    // The operation may belong to another type than the component's own, so self is the component
    // seen as owner.
    return CallOp(*op, SceneLookup::ViewAs(*c, *type, owner), args, path);
  }
  Malformed("unknown operation " + Excerpt(path));
}

}  // namespace hs
