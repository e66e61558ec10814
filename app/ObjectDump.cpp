/*
 * Prints an object as indented text: a line of object-level state, then its components with their
 * fields, then its children's names. WriteField and WriteFields call each other to open up nested
 * records, with the depth setting both the indent and the stopping point.
 */
#include "app/ObjectDump.h"

#include <string>

#include "app/SceneLookup.h"
#include "app/ValueComparer.h"
#include "platform/runtime/GameObject.h"

namespace hs {
namespace {

// Records may refer to each other; nesting stops here.
constexpr int kMaxDepth = 4;

void WriteFields(std::ostream& out, const TypeInfo& type, void* self, int depth);

void WriteField(std::ostream& out, const FieldInfo& field, void* self, int depth) {
  const std::string indent(2 * depth, ' ');
  const Value v = field.get(field.isStatic ? nullptr : self);
  out << indent << field.name << (field.isStatic ? " (static)" : "");
  // Component fields start at depth 2, so records open at depths 2 and 3; one met at depth 4 is
  // printed as a single value, which ends cycles.
  if (v.kind() == Value::Kind::Record && v.recordType() && depth < kMaxDepth) {
    out << ":\n";
    WriteFields(out, *v.recordType(), v.recordSelf(), depth + 1);
    return;
  }
  out << " = " << ValueComparer::Text(v) << "\n";
}

void WriteFields(std::ostream& out, const TypeInfo& record, void* self, int depth) {
  for (const FieldInfo& field : record.fields) WriteField(out, field, self, depth);
}

void WriteComponent(std::ostream& out, Component& c) {
  out << "  " << c.typeName() << (c.isEnabled() ? "" : " (disabled)") << "\n";
  const TypeInfo* type = SceneLookup::TypeOf(c);
  if (!type) return;
  // Fields are listed from the component's own type up through its bases. Each level casts anew,
  // since its getters expect a pointer to that level's type.
  for (const TypeInfo* t = type; t; t = t->base) {
    void* self = t->cast ? t->cast(&c) : nullptr;
    for (const FieldInfo& field : t->fields) WriteField(out, field, self, 2);
  }
}

}  // namespace

void ObjectDump::Write(std::ostream& out, const GameObject& object) {
  const Transform& t = *object.transform();
  out << object.name() << ": active " << (object.activeInHierarchy() ? "true" : "false") << ", activeSelf "
      << (object.activeSelf() ? "true" : "false") << ", tag " << object.tag() << ", layer " << object.layer()
      << ", position " << Value::Vec(t.position()).ToString() << ", eulerAngles "
      << Value::Vec(t.eulerAngles()).ToString() << "\n";
  for (Component* c : SceneLookup::Components(object)) WriteComponent(out, *c);
  std::string children;
  for (Transform* child : t.children()) children += (children.empty() ? "" : ", ") + child->gameObject()->name();
  if (!children.empty()) out << "  children: " << children << "\n";
}

}  // namespace hs
