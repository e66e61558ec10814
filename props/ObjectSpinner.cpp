/*
 * Spins this object about its own Y axis, in physics steps, while the body found in Start has a
 * velocity.
 */
#include "props/ObjectSpinner.h"

#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace hs::game {

void ObjectSpinner::Start() {
  // Without a policeCar, a body already assigned to policeCarRB stays in use.
  if (policeCar) policeCarRB = policeCar->GetComponent<Rigidbody>();
}

void ObjectSpinner::FixedUpdate() {
  if (!policeCarRB) return;
  if (policeCarRB->velocity() != Vector3::zero) {
    transform()->Rotate({0, spinSpeed * Time::deltaTime(), 0}, Space::Self);
    return;
  }
  // Adding the flag keeps the constraints already set, and repeating it on later steps at rest
  // changes nothing.
  policeCarRB->SetConstraints(policeCarRB->constraints() | RigidbodyConstraints::FreezeRotation);
}

void ObjectSpinner::Describe(TypeBuilder<ObjectSpinner>& b) {
  using T = ObjectSpinner;
  b.Field("spinSpeed", &T::spinSpeed);
  b.Field("policeCar", &T::policeCar);
  b.Field("policeCarRB", &T::policeCarRB);
}

HS_REGISTER(ObjectSpinner);

}  // namespace hs::game
