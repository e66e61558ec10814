#pragma once
#include <optional>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RigidbodyConstraints.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Registry.h"

namespace hs {

struct BodyRecord;

// A simulated body: the colliders on its object and descendants move with it. A dynamic body is
// moved by the world (gravity, forces, contacts); a kinematic one follows its transform or
// MovePosition/MoveRotation, pushes dynamic bodies and reports the velocity of its motion.
// Writing the transform teleports the body (its velocity is kept).
class Rigidbody final : public Component {
  HS_COMPONENT(Rigidbody)

 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  // Linear and angular damping: v *= clamp(1 - drag·dt, 0, 1) each step.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);
  // World-space, in m/s and rad/s. Writing replaces the simulation state and wakes the body.
  Vector3 velocity() const;
  void SetVelocity(const Vector3& velocity);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& angularVelocity);
  // The world caps the body's speed to this after every step (default: no cap).
  float maxLinearVelocity() const { return maxLinearVelocity_; }
  void SetMaxLinearVelocity(float speed);

  // Local to the transform (position and rotation, not scale). Worked out from the colliders
  // until set; once set it stays until ResetCenterOfMass.
  Vector3 centerOfMass() const;
  void SetCenterOfMass(const Vector3& local);
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;

  // The diagonal of the inertia tensor about the centre of mass, in the body's axes (kg·m²).
  // Worked out from the colliders and the mass until set; once set it stays, whatever the mass,
  // the colliders or the centre of mass, until ResetInertiaTensor.
  Vector3 inertiaTensor() const;
  void SetInertiaTensor(const Vector3& diagonal);
  void ResetInertiaTensor();

  // The body's pose: the transform's, or what the last step left.
  Vector3 position() const;
  Quaternion rotation() const;
  // Teleports the body (and its transform) at once, dropping an earlier MovePosition/MoveRotation.
  void SetPosition(const Vector3& position);
  void SetRotation(const Quaternion& rotation);
  // Reach the pose in the next step; a kinematic body moves there (pushing what is in the way).
  // A later write of the position (or rotation), directly or to the transform, wins over it.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& localTorque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
  // Velocity of a world point moving with the body.
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;

  // Sleep holds the body still until a contact, a force or a velocity write wakes it.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  // Kept for the game's set-up; the world does not interpolate.
  bool interpolate() const { return interpolate_; }
  void SetInterpolate(bool on) { interpolate_ = on; }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Rigidbody>& b);

 private:
  friend class PhysicsWorld;
  friend struct BodyRecord;
  BodyRecord* record_ = nullptr;
  float mass_ = 1.f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  bool interpolate_ = false;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  float maxLinearVelocity_ = 1e30f;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  std::optional<Vector3> customCenterOfMass_;
  std::optional<Vector3> customInertiaTensor_;
  // State kept while the body is outside the world.
  Vector3 velocity_;
  Vector3 angularVelocity_;
};

}  // namespace hs
