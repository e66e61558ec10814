/*
 * Keeps the table of registered types and answers lookups of their fields, operations and events.
 * Registration creates an entry that a builder then fills; member lookups walk from a type up its
 * base chain, so a derived member hides a base one of the same name. Entries also carry closures:
 * ResetStatics runs them to restore static state, and NameOfHandle runs them to match a handle's
 * address, first in static fields, then in live components.
 */
#include "platform/runtime/Registry.h"

#include <set>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"

namespace hs {
namespace {

// Base links and the function-local statics in Registry::Component and Record hold raw TypeInfo
// pointers, so entries stay on the heap and are not removed.
struct RegistryState {
  std::map<std::string, std::unique_ptr<TypeInfo>> types;
  // Second registrations under a name already taken: kept alive, never found.
  std::vector<std::unique_ptr<TypeInfo>> duplicates;
};

// Function-local: component classes register during static initialisation.
RegistryState& State() {
  static RegistryState state;
  return state;
}

// The result points into the vector, so adding a member to the same type later can invalidate it.
template <class Member>
const Member* FindIn(const std::vector<Member>& members, const std::string& name) {
  for (const auto& m : members)
    if (m.name == name) return &m;
  return nullptr;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(const std::string& n, const TypeInfo** owner) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (const FieldInfo* f = FindIn(t->fields, n)) {
      if (owner) *owner = t;
      return f;
    }
  return nullptr;
}

const OpInfo* TypeInfo::FindOp(const std::string& n, const TypeInfo** owner) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (const OpInfo* op = FindIn(t->ops, n)) {
      if (owner) *owner = t;
      return op;
    }
  return nullptr;
}

// Unlike FindOp, a name match with another count does not end the search: with a one-argument Move
// here and a two-argument Move in the base, asking for 2 yields the base's.
const OpInfo* TypeInfo::FindCall(const std::string& n, int argCount, const TypeInfo** owner) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const OpInfo& op : t->ops)
      if (op.name == n && op.arity == argCount) {
        if (owner) *owner = t;
        return &op;
      }
  return nullptr;
}

std::string TypeInfo::ArgCounts(const std::string& n) const {
  std::set<int> counts;
  for (const TypeInfo* t = this; t; t = t->base)
    for (const OpInfo& op : t->ops)
      if (op.name == n) counts.insert(op.arity);
  std::string out;
  // Counts left after the current one choose the separator: {1, 2, 3} gives "1, 2 or 3", and an
  // unknown name gives an empty string.
  size_t left = counts.size();
  for (int c : counts) {
    out += std::to_string(c);
    --left;
    if (left) out += left == 1 ? " or " : ", ";
  }
  return out;
}

// Only the type's own operations are compared, so a derived type may redeclare one of its base and
// hide it.
void AddOpInfo(TypeInfo& type, OpInfo op) {
  for (const OpInfo& other : type.ops)
    if (other.name == op.name && other.arity == op.arity) {
      Log::Error("Registry: " + type.name + "." + op.name + " is registered twice with " + std::to_string(op.arity) +
                 " argument(s); the second is ignored");
      return;
    }
  type.ops.push_back(std::move(op));
}

const EventInfo* TypeInfo::FindEvent(const std::string& n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (const EventInfo* e = FindIn(t->events, n)) return e;
  return nullptr;
}

namespace detail {

bool FindInRecord(const TypeInfo* type, void* self, const void* ref, std::string* where) {
  if (!type) return false;
  for (const FieldInfo& f : type->fields) {
    // The path grows from the inside out: a handle in field marker returns ".marker", and a list
    // holding the record then puts "[2]" in front.
    if (!f.locate || !f.locate(f.isStatic ? nullptr : self, ref, where)) continue;
    *where = "." + f.name + *where;
    return true;
  }
  return false;
}

}  // namespace detail

namespace {

// A component's own fields and those of its base types, each through its own view.
std::string FindInComponent(Component& component, const void* ref) {
  // An unregistered component type gives null here, so the loop is skipped and the result is
  // empty.
  const TypeInfo* type = Registry::Find(component.typeName());
  for (const TypeInfo* t = type; t; t = t->base) {
    // The field closures cast self back to the exact class that declared them, so each base level
    // needs its own converted pointer.
    void* self = t->cast ? t->cast(&component) : nullptr;
    for (const FieldInfo& f : t->fields) {
      std::string where;
      if (f.isStatic || !f.locate || !self || !f.locate(self, ref, &where)) continue;
      // An inherited field is still reported under the component's most derived type.
      return type->name + "." + f.name + where + " of " + component.gameObject()->name();
    }
  }
  return "";
}

}  // namespace

void Registry::ResetStatics() {
  for (auto& [name, type] : State().types) {
    for (const FieldInfo& f : type->fields)
      if (f.isStatic && f.reset) f.reset();
    for (const EventInfo& e : type->events)
      if (e.reset) e.reset();
  }
}

std::string Registry::NameOfHandle(const void* ref) {
  for (auto& [name, type] : State().types)
    for (const FieldInfo& f : type->fields) {
      std::string where;
      if (f.isStatic && f.locate && f.locate(nullptr, ref, &where)) return name + "." + f.name + where;
    }
  for (Scene* scene : SceneManager::loadedScenes())
    for (const auto& object : scene->objects())
      for (const auto& component : object->components())
        if (std::string found = FindInComponent(*component, ref); !found.empty()) return found;
  return "";
}

const TypeInfo* Registry::Find(const std::string& name) {
  auto& types = State().types;
  auto it = types.find(name);
  return it == types.end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> Registry::All() {
  std::vector<const TypeInfo*> out;
  for (auto& [name, info] : State().types) out.push_back(info.get());
  return out;
}

TypeInfo& Registry::Create(const std::string& name) {
  RegistryState& s = State();
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  // Taken before the move below; the object itself stays put on the heap, so the reference remains
  // valid either way, and the builder can fill even a refused duplicate.
  TypeInfo& ref = *info;
  if (s.types.count(name)) {
    Log::Error("Registry: two classes register under the name " + name + "; the second is ignored");
    s.duplicates.push_back(std::move(info));
    return ref;
  }
  s.types.emplace(name, std::move(info));
  return ref;
}

}  // namespace hs
