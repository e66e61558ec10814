#pragma once
#include "base/GameNamespace.h"
#include "platform/math/Vector3.h"
#include "platform/physics/WheelCollider.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/runtime/Transform.h"

namespace hs::game {

// One wheel of a bike as the controller drives it: the drawn wheel and axle and its collider.
struct WheelComponent {
  static constexpr const char* kRecordName = "WheelComponent";
  Ref<Transform> wheel;
  Ref<Transform> axle;
  Ref<WheelCollider> collider;
  // The axle's local position at creation.
  Vector3 startPos;
  // Spin angle, degrees.
  float rotation = 0;
  // Steering limit, degrees.
  float maxSteer = 0;
  bool drive = false;
  // The collider object's local height at creation.
  float pos_y = 0;

  static void Describe(TypeBuilder<WheelComponent>& b) {
    b.Field("wheel", &WheelComponent::wheel);
    b.Field("axle", &WheelComponent::axle);
    b.Field("collider", &WheelComponent::collider);
    b.Field("startPos", &WheelComponent::startPos);
    b.Field("rotation", &WheelComponent::rotation);
    b.Field("maxSteer", &WheelComponent::maxSteer);
    b.Field("drive", &WheelComponent::drive);
    b.Field("pos_y", &WheelComponent::pos_y);
  }
};

}  // namespace hs::game
