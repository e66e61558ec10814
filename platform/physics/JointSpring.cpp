/*
 * Exposes the three suspension values as named fields through the type's TypeBuilder.
 */
#include "platform/physics/JointSpring.h"

namespace hs {

void JointSpring::Describe(TypeBuilder<JointSpring>& b) {
  b.Field("spring", &JointSpring::spring);
  b.Field("damper", &JointSpring::damper);
  b.Field("targetPosition", &JointSpring::targetPosition);
}

}  // namespace hs
