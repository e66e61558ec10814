/*
 * Forwards mass, motion and forces to the Bullet body in a BodyRecord, and answers from its own
 * members or the transform when no body is built. Getters and force calls go through BuiltBody,
 * which first flushes pending changes, so even a const getter can make the world do work. Setters
 * store the value first; then they either update the record in place or announce a change through
 * BodyChanged. In-place updates of mass, inertia and constraints skip a dirty record, which the
 * next flush deals with, and a kinematic body.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/physics/internal/BodyRecord.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/PhysicsWorld.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"

namespace hs {

HS_REGISTER(Rigidbody);

namespace {

// The Bullet body once it has been built; null while the component is outside the world.
btRigidBody* BuiltBody(BodyRecord* record) {
  if (!record) return nullptr;
  // Flush before reading inWorld and body, so that the caller sees the outcome of pending changes
  // and not the state before them.
  if (record->dirty) PhysicsWorld::Get().Flush();
  return record->inWorld ? record->body.get() : nullptr;
}

}  // namespace

Rigidbody::~Rigidbody() {
  if (record_) PhysicsWorld::Get().RemoveBody(this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddBody(this); }

void Rigidbody::OnDisable() { PhysicsWorld::Get().RemoveBody(this); }

void Rigidbody::SetMass(float mass) {
  // The floor keeps the mass above zero: SetMass(0) stores 0.0001. It comes before the comparison,
  // so a second SetMass(0) finds no change and returns early.
  mass = std::max(mass, 1e-4f);
  if (mass_ == mass) return;
  mass_ = mass;
  if (record_ && !record_->dirty && !isKinematic_) record_->ApplyMass();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  // Read both velocities before the flag flips: the getters may flush, and that flush must still
  // see the old mode.
  velocity_ = velocity();
  angularVelocity_ = angularVelocity();
  isKinematic_ = kinematic;
  PhysicsWorld::Get().BodyChanged(this);
}

void Rigidbody::SetUseGravity(bool use) {
  if (useGravity_ == use) return;
  useGravity_ = use;
  if (record_) record_->ApplyGravity(PhysicsWorld::Get().gravity());
}

// Only stored here, with negatives becoming 0. At a step of 0.02 s a drag of 2 leaves 0.96 of the
// speed after each step, and 50 or more leaves none.
void Rigidbody::SetDrag(float drag) { drag_ = std::max(drag, 0.f); }

void Rigidbody::SetAngularDrag(float drag) { angularDrag_ = std::max(drag, 0.f); }

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  if (constraints_ == constraints) return;
  constraints_ = constraints;
  if (!record_ || record_->dirty || isKinematic_) return;
  // New mass properties alone do not take away motion the body already has, hence the second call
  // for the axes that are now frozen.
  record_->ApplyMass();
  record_->RemoveFrozenMotion();
}

Vector3 Rigidbody::velocity() const {
  btRigidBody* b = BuiltBody(record_);
  return b ? FromBt(b->getLinearVelocity()) : velocity_;
}

Vector3 Rigidbody::angularVelocity() const {
  btRigidBody* b = BuiltBody(record_);
  return b ? FromBt(b->getAngularVelocity()) : angularVelocity_;
}

// The body is built before the write: building it takes its old velocities from it.
void Rigidbody::SetVelocity(const Vector3& v) {
  btRigidBody* b = BuiltBody(record_);
  // Scales the whole vector, so the direction is kept: with a cap of 10, (30, 0, 40) becomes (6,
  // 0, 8). The member is set even without a body, and velocity() then answers from it.
  velocity_ = Vector3::ClampMagnitude(v, maxLinearVelocity_);
  if (!b) return;
  // A kinematic body's velocity comes from its motion; start measuring afresh from here, so a
  // teleport followed by a velocity write leaves it at rest.
  if (isKinematic_) record_->Teleport();
  b->setLinearVelocity(ToBt(velocity_));
  // Bullet does not move a sleeping body, so the new velocity would have no effect without this.
  // Passing true activates kinematic bodies as well.
  b->activate(true);
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  btRigidBody* b = BuiltBody(record_);
  angularVelocity_ = w;
  if (!b) return;
  b->setAngularVelocity(ToBt(w));
  // Frozen axes are dealt with on the Bullet body only; velocity_'s counterpart angularVelocity_
  // keeps w as given, and the getter prefers the body.
  if (!isKinematic_) record_->RemoveFrozenMotion();
  b->activate(true);
}

void Rigidbody::SetMaxLinearVelocity(float speed) {
  maxLinearVelocity_ = std::max(speed, 0.f);
  // SetVelocity does the clamping, and is called only above the cap because it also wakes the
  // body. The default cap of 1e30 squares to infinity in float, so no finite speed exceeds it.
  if (velocity().sqrMagnitude() > maxLinearVelocity_ * maxLinearVelocity_) SetVelocity(velocity());
}

Vector3 Rigidbody::centerOfMass() const {
  if (BuiltBody(record_)) return record_->com;
  return customCenterOfMass_.value_or(Vector3::zero);
}

// Moving the centre of a built body shifts it in place (the object keeps its pose and motion),
// so that a game switching between two centres every step pays no rebuild.
void Rigidbody::SetCenterOfMass(const Vector3& local) {
  if (customCenterOfMass_ && *customCenterOfMass_ == local) return;
  customCenterOfMass_ = local;
  // Tests the record directly instead of calling BuiltBody, so setting the centre does not force a
  // flush.
  if (record_ && !record_->dirty && record_->inWorld) return record_->ShiftCenterOfMass(local);
  PhysicsWorld::Get().BodyChanged(this);
}

void Rigidbody::ResetCenterOfMass() {
  if (!customCenterOfMass_) return;
  customCenterOfMass_.reset();
  PhysicsWorld::Get().BodyChanged(this);
}

Vector3 Rigidbody::inertiaTensor() const {
  if (customInertiaTensor_) return *customInertiaTensor_;
  if (BuiltBody(record_)) return FromBt(record_->Inertia());
  // The inertia of a solid cube with sides of 1 stands in until a body is built: a mass of 3 gives
  // 0.5 on each axis.
  return Vector3::one * (mass_ / 6.f);
}

void Rigidbody::SetInertiaTensor(const Vector3& diagonal) {
  customInertiaTensor_ = Vector3::Max(diagonal, Vector3::zero);
  if (record_ && !record_->dirty && !isKinematic_) record_->ApplyMass();
}

void Rigidbody::ResetInertiaTensor() {
  if (!customInertiaTensor_) return;
  customInertiaTensor_.reset();
  if (record_ && !record_->dirty && !isKinematic_) record_->ApplyMass();
}

Vector3 Rigidbody::worldCenterOfMass() const { return position() + rotation() * centerOfMass(); }

Vector3 Rigidbody::position() const {
  return BuiltBody(record_) ? FromBt(record_->CurrentObjectPose().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
  return BuiltBody(record_) ? FromBt(record_->CurrentObjectPose().getRotation()) : transform()->rotation();
}

// A teleport is the latest intent: it overrides a move requested earlier.
void Rigidbody::SetPosition(const Vector3& p) {
  transform()->SetPosition(p);
  // Cancels the position move only; a pending MoveRotation still stands.
  if (record_) record_->movePosition.Cancel();
  // Teleport takes no pose, so the transform has to be written before this.
  if (BuiltBody(record_)) record_->Teleport();
}

void Rigidbody::SetRotation(const Quaternion& q) {
  transform()->SetRotation(q);
  if (record_) record_->moveRotation.Cancel();
  if (BuiltBody(record_)) record_->Teleport();
}

void Rigidbody::MovePosition(const Vector3& p) {
  if (!record_) return transform()->SetPosition(p);
  // The current position and pose version go along with the request, so that a later write to the
  // transform can be noticed and win over it.
  record_->movePosition.Request(p, transform()->position(), transform()->poseVersion());
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  if (!record_) return transform()->SetRotation(q);
  record_->moveRotation.Request(q, transform()->rotation(), transform()->poseVersion());
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  btRigidBody* b = BuiltBody(record_);
  // The force is dropped, not kept for later, when there is no built body or it is kinematic.
  if (!b || isKinematic_) return;
  b->activate(true);
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      b->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Multiplying by the mass cancels Bullet's division by it: for a mass of 4, an acceleration
      // of 3 is applied as a force of 12.
      b->applyCentralForce(f * mass_);
      break;
    case ForceMode::Impulse:
      b->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      b->applyCentralImpulse(f * mass_);
      break;
  }
}

void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) { AddForce(rotation() * localForce, mode); }

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  btRigidBody* b = BuiltBody(record_);
  if (!b || isKinematic_) return;
  b->activate(true);
  const btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force:
      b->applyTorque(t);
      return;
    case ForceMode::Impulse:
      b->applyTorqueImpulse(t);
      return;
    // These two ignore inertia: the change lands on the angular velocity directly.
    case ForceMode::Acceleration:
      // Takes effect at once, not in the step: 10 rad/s² with a step of 0.02 s adds 0.2 rad/s.
      b->setAngularVelocity(b->getAngularVelocity() + t * Time::fixedDeltaTime());
      break;
    case ForceMode::VelocityChange:
      b->setAngularVelocity(b->getAngularVelocity() + t);
      break;
  }
  // Reached only by the two modes that write the angular velocity directly, which could otherwise
  // turn the body about a frozen axis.
  record_->RemoveFrozenMotion();
}

void Rigidbody::AddRelativeTorque(const Vector3& localTorque, ForceMode mode) {
  AddTorque(rotation() * localTorque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  btRigidBody* b = BuiltBody(record_);
  if (!b || isKinematic_) return;
  b->activate(true);
  // The lever arm, in world axes. Bullet keeps a body's origin at its centre of mass, so a force
  // applied there causes no spin.
  const btVector3 rel = ToBt(worldPoint) - b->getWorldTransform().getOrigin();
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      b->applyForce(f, rel);
      break;
    case ForceMode::Acceleration:
      // Only the mass is cancelled; the spin this causes still depends on the inertia, unlike
      // Acceleration in AddTorque.
      b->applyForce(f * mass_, rel);
      break;
    case ForceMode::Impulse:
      b->applyImpulse(f, rel);
      break;
    case ForceMode::VelocityChange:
      b->applyImpulse(f * mass_, rel);
      break;
  }
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  btRigidBody* b = BuiltBody(record_);
  // The same sum from the stored state: spinning at (0, 2, 0), a point 3 along x from the centre
  // moves at (0, 0, -6) on top of velocity_.
  if (!b) return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - worldCenterOfMass());
  return FromBt(b->getVelocityInLocalPoint(ToBt(worldPoint) - b->getWorldTransform().getOrigin()));
}

void Rigidbody::Sleep() {
  btRigidBody* b = BuiltBody(record_);
  if (!b || isKinematic_) return;
  // A sleeping Bullet body keeps its velocities, so without clearing them the getters would report
  // motion and waking would resume it.
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  b->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (btRigidBody* b = BuiltBody(record_); b && !isKinematic_) b->activate(true);
}

// A kinematic body that stands still rests in the world, which is not the sleep this reports.
bool Rigidbody::IsSleeping() const {
  btRigidBody* b = BuiltBody(record_);
  return b && !isKinematic_ && b->getActivationState() == ISLAND_SLEEPING;
}

// Writes go through the public setters, so clamping, waking and change notices apply here too.
// Properties given no setter, such as speed, can only be read.
void Rigidbody::Describe(TypeBuilder<Rigidbody>& b) {
  b.Property(
      "kinematic", [](Rigidbody& r) { return r.isKinematic(); }, [](Rigidbody& r, bool k) { r.SetIsKinematic(k); });
  b.Property(
      "isKinematic", [](Rigidbody& r) { return r.isKinematic(); }, [](Rigidbody& r, bool k) { r.SetIsKinematic(k); });
  b.Property(
      "velocity", [](Rigidbody& r) { return r.velocity(); }, [](Rigidbody& r, Vector3 v) { r.SetVelocity(v); });
  b.Property("speed", [](Rigidbody& r) { return r.velocity().magnitude(); });
  b.Property(
      "angularVelocity", [](Rigidbody& r) { return r.angularVelocity(); },
      [](Rigidbody& r, Vector3 w) { r.SetAngularVelocity(w); });
  b.Property(
      "mass", [](Rigidbody& r) { return r.mass(); }, [](Rigidbody& r, float m) { r.SetMass(m); });
  b.Property(
      "useGravity", [](Rigidbody& r) { return r.useGravity(); }, [](Rigidbody& r, bool g) { r.SetUseGravity(g); });
  b.Property(
      "drag", [](Rigidbody& r) { return r.drag(); }, [](Rigidbody& r, float d) { r.SetDrag(d); });
  b.Property(
      "angularDrag", [](Rigidbody& r) { return r.angularDrag(); }, [](Rigidbody& r, float d) { r.SetAngularDrag(d); });
  b.Property(
      "inertiaTensor", [](Rigidbody& r) { return r.inertiaTensor(); },
      [](Rigidbody& r, Vector3 i) { r.SetInertiaTensor(i); });
  b.Property("isSleeping", [](Rigidbody& r) { return r.IsSleeping(); });
}

}  // namespace hs
