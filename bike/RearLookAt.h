#pragma once
#include "base/GameNamespace.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// Keeps its object (a rear-view camera or mirror) turned towards a target.
class RearLookAt : public Behaviour {
  HS_COMPONENT(RearLookAt)

 public:
  Ref<Transform> target;
  // Offset added to the look direction.
  Vector3 position;

  void Update() override;

  static void Describe(TypeBuilder<RearLookAt>& b);
};

}  // namespace hs::game
