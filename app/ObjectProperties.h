#pragma once
#include <string>

#include "platform/runtime/Value.h"

namespace hs {

class Component;
class GameObject;

// The properties every scene object has, whatever its components: active, activeSelf, position,
// localPosition, eulerAngles, localEulerAngles, tag, layer, name, and a component's enabled
// switch (`component` is the referenced component, or null for a reference to the object).
class ObjectProperties {
 public:
  static bool Has(const std::string& name);
  // False when `name` is not one of them (or is `enabled` with no component to ask).
  static bool Read(GameObject& object, Component* component, const std::string& name, Value* out);
  // Throws a malformed ScenarioError when the value does not fit the property.
  static bool Write(GameObject& object, Component* component, const std::string& name, const Value& value);
};

}  // namespace hs
