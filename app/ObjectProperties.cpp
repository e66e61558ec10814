/*
 * Maps property names to the getters and setters of an object, its transform and, for the enabled
 * switch, a component. Read and Write return false for a name they do not handle, which lets the
 * caller look elsewhere, while a value of the wrong type or range throws.
 */
#include "app/ObjectProperties.h"

#include <array>

#include "app/ScenarioError.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/TextExcerpt.h"
#include "platform/runtime/ValueTraits.h"

namespace hs {
namespace {

// Has looks only at this list, while Read and Write spell the names out again, so a new property
// has to be added in all three places.
constexpr std::array<const char*, 10> kNames = {"active",      "activeSelf",       "position", "localPosition",
                                                "eulerAngles", "localEulerAngles", "tag",      "layer",
                                                "name",        "enabled"};

// Gives the value as a T or throws with the property's name. Write converts before it calls a
// setter, so a refused value leaves the object as it was.
template <class T>
T Convert(const Value& value, const std::string& name) {
  T out{};
  std::string error;
  if (!ValueTraits<T>::From(value, out, &error)) Malformed("cannot set " + Excerpt(name) + ": " + error);
  return out;
}

int Layer(const Value& value) {
  const int layer = Convert<int>(value, "layer");
  // Both ends are allowed: 0 and 31 pass, -1 and 32 are refused.
  if (layer < 0 || layer > 31) Malformed("a layer is 0 to 31, got " + value.ToString());
  return layer;
}

}  // namespace

// True for "enabled" as well, although Read and Write refuse that name when they get no component.
bool ObjectProperties::Has(const std::string& name) {
  for (const char* n : kNames)
    if (name == n) return true;
  return false;
}

// Leaves *out alone when it returns false. "active" also depends on the parents, "activeSelf" is
// the object's own switch.
bool ObjectProperties::Read(GameObject& object, Component* component, const std::string& name, Value* out) {
  Transform& t = *object.transform();
  if (name == "active")
    *out = Value::Bool(object.activeInHierarchy());
  else if (name == "activeSelf")
    *out = Value::Bool(object.activeSelf());
  else if (name == "position")
    *out = Value::Vec(t.position());
  else if (name == "localPosition")
    *out = Value::Vec(t.localPosition());
  else if (name == "eulerAngles")
    *out = Value::Vec(t.eulerAngles());
  else if (name == "localEulerAngles")
    *out = Value::Vec(t.localEulerAngles());
  else if (name == "tag")
    *out = Value::Text(object.tag());
  else if (name == "layer")
    *out = Value::Number(object.layer());
  else if (name == "name")
    *out = Value::Text(object.name());
  else if (name == "enabled" && component)
    *out = Value::Bool(component->isEnabled());
  else
    return false;
  return true;
}

// Both active names set the object's own switch, so under an inactive parent "active" can be set
// to true and still read false.
bool ObjectProperties::Write(GameObject& object, Component* component, const std::string& name, const Value& value) {
  Transform& t = *object.transform();
  if (name == "active" || name == "activeSelf")
    object.SetActive(Convert<bool>(value, name));
  else if (name == "position")
    t.SetPosition(Convert<Vector3>(value, name));
  else if (name == "localPosition")
    t.SetLocalPosition(Convert<Vector3>(value, name));
  else if (name == "eulerAngles")
    t.SetEulerAngles(Convert<Vector3>(value, name));
  else if (name == "localEulerAngles")
    t.SetLocalEulerAngles(Convert<Vector3>(value, name));
  else if (name == "tag")
    object.SetTag(Convert<std::string>(value, name));
  else if (name == "layer")
    object.SetLayer(Layer(value));
  else if (name == "name")
    object.SetName(Convert<std::string>(value, name));
  else if (name == "enabled" && component)
    component->SetEnabled(Convert<bool>(value, name));
  else
    return false;
  return true;
}

}  // namespace hs
