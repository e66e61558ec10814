#pragma once
#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderShape.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Registry.h"

namespace hs {

class Rigidbody;
struct ColliderRecord;

// A collision volume on an object. It moves with the nearest Rigidbody on its object or an
// ancestor (attachedRigidbody); without one it is static. It takes part in the world while its
// object is active and the component enabled; leaving the world ends its contacts with exits.
class Collider : public Component {
  HS_COMPONENT(Collider)

 public:
  ~Collider() override;

  // A trigger reports overlaps (OnTrigger*) and never pushes anything.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  Rigidbody* attachedRigidbody() const;
  // How much the collider grips what it slides against: a contact's friction is the product of
  // its two sides' (0.6 each unless set). Wheel colliders grip the ground by their own curves.
  static constexpr float kDefaultFriction = 0.6f;
  float friction() const { return friction_; }
  void SetFriction(float friction);
  // The world-space box around the collider.
  Bounds bounds() const;
  virtual ColliderShape shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Collider>& b);

 protected:
  Collider() = default;
  // Geometry changed (size, radius, mesh): the world rebuilds the shape before its next use.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  ColliderRecord* record_ = nullptr;
  bool isTrigger_ = false;
  float friction_ = kDefaultFriction;
};

}  // namespace hs
