#pragma once
#include <string>
#include <vector>

#include "platform/runtime/Registry.h"

namespace hs {

class Component;
class GameObject;

// Finds what scenarios name in the loaded scenes (the active one, then the persistent one), in
// creation order, active or not; objects and components awaiting destruction are skipped.
// Failures throw a malformed ScenarioError naming what was looked for.
class SceneLookup {
 public:
  // `NAME` or `A/B/C`: the one object with that name (a root if several share it), then
  // down the hierarchy by child names.
  static GameObject* Named(const std::string& pathText);
  // The one direct child named `name`; `path` is the parent's text for messages.
  static GameObject* Child(const GameObject& parent, const std::string& name, const std::string& path);
  static std::vector<Component*> Instances(const TypeInfo& type);
  // The first component of `type` on the object, or null.
  static Component* ComponentOf(const GameObject& object, const TypeInfo& type);
  static std::vector<Component*> Components(const GameObject& object);
  // The registry entry of a component's class, or null when it registered nothing.
  static const TypeInfo* TypeOf(const Component& component);
  // The registered field `name` of the component (through its base types) and the pointer its
  // accessors take; false when it has none.
  static bool FindField(Component& component, const std::string& name, const FieldInfo** field, void** self);
  // The pointer that the accessors of a member of `type` declared on `owner` (one of its base
  // types, or null for `type` itself) take.
  static void* ViewAs(Component& component, const TypeInfo& type, const TypeInfo* owner);
  static std::vector<GameObject*> AllObjects();
};

}  // namespace hs
