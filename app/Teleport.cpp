#include "app/Teleport.h"

#include "app/SceneLookup.h"
#include "platform/runtime/GameObject.h"

namespace hs {
namespace {

constexpr const char* kBodyType = "Rigidbody";
constexpr const char* kRestFields[] = {"velocity", "angularVelocity"};

// A body on the object is stopped through its registered fields, so the runner needs nothing of
// the physics engine beyond its registry names.
void StopBodies(GameObject& object) {
  for (Component* c : SceneLookup::Components(object)) {
    const TypeInfo* type = SceneLookup::TypeOf(*c);
    if (!type || type->name != kBodyType) continue;
    for (const char* name : kRestFields) {
      const FieldInfo* field = nullptr;
      void* self = nullptr;
      if (!SceneLookup::FindField(*c, name, &field, &self) || !field->set) continue;
      field->set(self, Value::Vec(Vector3()), nullptr);
    }
  }
}

}  // namespace

void Teleport::Place(GameObject& object, const Vector3& position, const Quaternion& rotation) {
  // Writing the transform teleports a body on the object along with it.
  object.transform()->SetPositionAndRotation(position, rotation);
  StopBodies(object);
}

}  // namespace hs
