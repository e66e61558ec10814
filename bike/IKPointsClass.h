#pragma once
#include "base/GameNamespace.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/runtime/Transform.h"

namespace hs::game {

// Where the rider's hands and feet are pinned on the bike.
struct IKPointsClass {
  static constexpr const char* kRecordName = "IKPointsClass";
  Ref<Transform> rightHand;
  Ref<Transform> leftHand;
  Ref<Transform> rightFoot;
  Ref<Transform> leftFoot;

  static void Describe(TypeBuilder<IKPointsClass>& b) {
    b.Field("rightHand", &IKPointsClass::rightHand);
    b.Field("leftHand", &IKPointsClass::leftHand);
    b.Field("rightFoot", &IKPointsClass::rightFoot);
    b.Field("leftFoot", &IKPointsClass::leftFoot);
  }
};

}  // namespace hs::game
