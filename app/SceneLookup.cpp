/*
 * Resolves names to live objects, components and registered fields by walking the loaded scenes
 * afresh on each call, with no cache. Named picks a starting object by its first name and then
 * descends with Child, one step for each slash. The component searches build on AllObjects and
 * Components, which is where things awaiting destruction are filtered out, and FindField pairs a
 * field with the pointer from ViewAs. The returned pointers are not owned by the caller.
 */
#include "app/SceneLookup.h"

#include "app/ScenarioError.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/TextExcerpt.h"

namespace hs {
namespace {

// Empty pieces are kept: "A//B" gives "A", "" and "B". There is one piece more than there are
// slashes, so the result is never empty and Named may read names[0] without a check.
std::vector<std::string> SplitSlashes(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t slash; (slash = text.find('/', start)) != std::string::npos; start = slash + 1)
    parts.push_back(text.substr(start, slash - start));
  parts.push_back(text.substr(start));
  return parts;
}

bool IsRoot(const GameObject& g) { return g.transform()->parent() == nullptr; }

// A name shared by several objects still names the one root object among them (a path of one
// step from a root); otherwise it is ambiguous.
GameObject* OneNamed(const std::string& name) {
  std::vector<GameObject*> found;
  for (GameObject* g : SceneLookup::AllObjects())
    if (g->name() == name) found.push_back(g);
  if (found.empty()) Malformed("no object named " + Excerpt(name));
  if (found.size() == 1) return found[0];
  // The full count is saved before the filter, because the message for a name with no root among
  // its holders needs it. With three objects called Door, one root gives that root, no root
  // reports 3 objects, and two roots report 2 root objects.
  const size_t all = found.size();
  std::erase_if(found, [](GameObject* g) { return !IsRoot(*g); });
  if (found.size() == 1) return found[0];
  if (found.empty()) Malformed(std::to_string(all) + " objects named " + Excerpt(name));
  Malformed(std::to_string(found.size()) + " root objects named " + Excerpt(name));
}

}  // namespace

std::vector<GameObject*> SceneLookup::AllObjects() {
  std::vector<GameObject*> out;
  for (Scene* scene : SceneManager::loadedScenes())
    for (auto& obj : scene->objects())
      if (!obj->isDestroyPending()) out.push_back(obj.get());
  return out;
}

GameObject* SceneLookup::Named(const std::string& pathText) {
  const std::vector<std::string> names = SplitSlashes(pathText);
  if (names[0].empty()) Malformed("obj: needs an object name");
  GameObject* at = OneNamed(names[0]);
  // The path grows with each step so that an error shows how far the search got. For "A/B/C", a
  // missing C is reported as "obj:A/B has no child named" followed by the name.
  std::string path = "obj:" + names[0];
  for (size_t i = 1; i < names.size(); ++i) {
    at = Child(*at, names[i], path);
    path += "/" + names[i];
  }
  return at;
}

GameObject* SceneLookup::Child(const GameObject& parent, const std::string& name, const std::string& path) {
  GameObject* match = nullptr;
  int count = 0;
  // The loop goes on after a match, since a second child with the same name must be counted and
  // refused, not silently passed over.
  for (Transform* child : parent.transform()->children()) {
    GameObject* g = child->gameObject();
    if (g->isDestroyPending() || g->name() != name) continue;
    match = g;
    ++count;
  }
  if (count == 0) Malformed(path + " has no child named " + Excerpt(name));
  if (count > 1) Malformed(path + " has " + std::to_string(count) + " children named " + Excerpt(name));
  return match;
}

std::vector<Component*> SceneLookup::Components(const GameObject& object) {
  std::vector<Component*> out;
  for (auto& c : object.components())
    if (!c->isDestroyPending()) out.push_back(c.get());
  return out;
}

// A component belongs to the type when the type's cast gives a non-null pointer. A type without a
// cast function matches nothing.
std::vector<Component*> SceneLookup::Instances(const TypeInfo& type) {
  std::vector<Component*> out;
  for (GameObject* g : AllObjects())
    for (Component* c : Components(*g))
      if (type.cast && type.cast(c)) out.push_back(c);
  return out;
}

Component* SceneLookup::ComponentOf(const GameObject& object, const TypeInfo& type) {
  for (Component* c : Components(object))
    if (type.cast && type.cast(c)) return c;
  return nullptr;
}

const TypeInfo* SceneLookup::TypeOf(const Component& component) { return Registry::Find(component.typeName()); }

// The caller must pass a type with a cast function unless the owner has one, as the fallback calls
// it unchecked.
void* SceneLookup::ViewAs(Component& component, const TypeInfo& type, const TypeInfo* owner) {
  // A member declared on a base class takes that class's view of the object.
  return owner && owner->cast ? owner->cast(&component) : type.cast(&component);
}

// On failure *self is left untouched, while *field may have been set to null, so callers must go
// by the returned flag.
bool SceneLookup::FindField(Component& component, const std::string& name, const FieldInfo** field, void** self) {
  const TypeInfo* type = TypeOf(component);
  const TypeInfo* owner = nullptr;
  if (!type || !(*field = type->FindField(name, &owner))) return false;
  *self = ViewAs(component, *type, owner);
  return true;
}

}  // namespace hs
