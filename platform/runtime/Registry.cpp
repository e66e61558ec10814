#include "platform/runtime/Registry.h"

#include "platform/runtime/Log.h"

namespace hs {
namespace {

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

const EventInfo* TypeInfo::FindEvent(const std::string& n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (const EventInfo* e = FindIn(t->events, n)) return e;
  return nullptr;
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
