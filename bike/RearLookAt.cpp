/*
 * Recomputes the local rotation every frame from the difference of two local positions plus the
 * offset, so both objects should share a parent space.
 */
#include "bike/RearLookAt.h"

#include "platform/math/Quaternion.h"

namespace hs::game {

void RearLookAt::Update() {
  const Vector3 look = transform()->localPosition() - target->localPosition() + position;
  transform()->SetLocalRotation(Quaternion::LookRotation(look));
}

void RearLookAt::Describe(TypeBuilder<RearLookAt>& b) {
  b.Field("target", &RearLookAt::target);
  b.Field("position", &RearLookAt::position);
}

HS_REGISTER(RearLookAt);

}  // namespace hs::game
