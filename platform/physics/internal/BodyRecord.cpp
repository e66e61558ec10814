/*
 * Keeps a Bullet rigid body and its owner's transform in step, in both directions. Rebuild derives
 * the shape, mass and pose from the colliders and settings; PreStep then carries transform writes,
 * requested moves and drag into the body, and WriteBack copies the result out after the
 * simulation. seenPose ties the two directions together: it holds the transform version last
 * handled here, so a differing version means somebody else wrote the pose. Dynamic bodies are
 * driven through the body itself, kinematic ones through the motion state.
 */
#include "platform/physics/internal/BodyRecord.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/ColliderRecord.h"
#include "platform/runtime/GameObject.h"

namespace hs {
namespace {


// The mass and inertia here last only until ApplyMass sets the real ones.
btRigidBody::btRigidBodyConstructionInfo EmptyBodyInfo(btCollisionShape* shape) {
  return btRigidBody::btRigidBodyConstructionInfo(1.f, nullptr, shape, btVector3(1, 1, 1));
}

// The diagonal of a child's inertia tensor turned into the body's axes.
btVector3 RotatedDiagonal(const btVector3& diag, const btMatrix3x3& r) {
  btVector3 out;
  for (int i = 0; i < 3; ++i) {
    float sum = 0;
    // This is the diagonal of R·D·Rᵀ; the off-diagonal terms are dropped. A quarter turn about z
    // turns (1, 2, 3) into (2, 1, 3).
    for (int k = 0; k < 3; ++k) sum += r[i][k] * r[i][k] * diag[k];
    out[i] = sum;
  }
  return out;
}

}  // namespace

// The compound is declared before the body, so it exists when the body takes its pointer, and it
// is destroyed after the body.
BodyRecord::BodyRecord(Rigidbody* o)
    : owner(o),
      compound(std::make_unique<btCompoundShape>()),
      body(std::make_unique<btRigidBody>(EmptyBodyInfo(compound.get()))) {
  proxy.body = this;
  body->setUserPointer(&proxy);
  // Gyroscopic terms misbehave with a zeroed inertia axis (frozen rotation); the bodies here
  // are vehicles and crates, which do not need them.
  body->setFlags(0);
  body->setFriction(Collider::kDefaultFriction);
  body->setDamping(0, 0);
}

BodyRecord::~BodyRecord() = default;

BodyKind BodyRecord::kind() const { return owner->isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic; }

int BodyRecord::layer() const { return owner->gameObject()->layer(); }

btTransform BodyRecord::ObjectPose() const {
  Transform* t = owner->transform();
  return MakeBtTransform(t->position(), t->rotation());
}

// The offset is applied in the object's own axes, so it turns with the object. Callers must have
// com up to date first.
btTransform BodyRecord::CenterPose(const btTransform& objectPose) const {
  return objectPose * btTransform(btQuaternion::getIdentity(), ToBt(com));
}

btTransform BodyRecord::CurrentObjectPose() const {
  btTransform center = body->getWorldTransform();
  if (kind() == BodyKind::Kinematic) motion.getWorldTransform(center);  // the latest requested pose
  return center * btTransform(btQuaternion::getIdentity(), ToBt(-com));
}

// Averages the collider origins weighted by volume: volumes 1 and 3 at x = 0 and x = 4 give x = 3.
// It reads the colliders rather than the compound, because Rebuild needs the result before it can
// place the children.
Vector3 BodyRecord::AutoCenterOfMass() const {
  const btTransform toLocal = ObjectPose().inverse();
  btVector3 sum(0, 0, 0);
  float total = 0;
  for (const ColliderRecord* c : solids) {
    const float v = c->Volume();
    sum += (toLocal * c->WorldPose().getOrigin()) * v;
    total += v;
  }
  return total > 0 ? FromBt(sum / total) : Vector3::zero;
}

// Shares the mass by volume and sums the children's inertias about the centre of mass. Child i
// must match solids[i] and already be offset by com, so the compound has to be finished first.
btVector3 BodyRecord::InertiaAbout(float mass) const {
  float total = 0;
  for (const ColliderRecord* c : solids) total += c->Volume();
  // With no volume to share by, the body counts as a solid unit cube, whose inertia is m/6 about
  // each axis.
  if (solids.empty() || total <= 0) return btVector3(1, 1, 1) * (mass / 6.f);
  btVector3 inertia(0, 0, 0);
  for (int i = 0; i < compound->getNumChildShapes(); ++i) {
    // With volumes 1 and 3, a mass of 8 splits into 2 and 6.
    const float share = mass * solids[static_cast<size_t>(i)]->Volume() / total;
    const btTransform& child = compound->getChildTransform(i);
    btVector3 own;
    compound->getChildShape(i)->calculateLocalInertia(share, own);
    const btVector3 d = child.getOrigin();  // already relative to the centre of mass
    // Parallel axis theorem: a share of 2 at d = (2, 0, 0) adds (0, 8, 8).
    const btVector3 shifted(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                            d.x() * d.x() + d.y() * d.y());
    inertia += RotatedDiagonal(own, child.getBasis()) + shifted * share;
  }
  return inertia;
}

namespace {

// The friction of the collider a contact touches: a body's child by its index, or the object's own.
float FrictionAt(const btCollisionObjectWrapper* side, int index) {
  const btCollisionObject* object = side->getCollisionObject();
  const auto* proxy = static_cast<const PhysicsProxy*>(object->getUserPointer());
  // A standalone object has no child list, and a negative index names no child; both use the
  // object's own friction. The sign is tested before the cast below, which would turn a negative
  // index into a huge one.
  if (!proxy || !proxy->body || index < 0) return object->getFriction();
  const std::vector<ColliderRecord*>& solids = proxy->body->solids;
  if (static_cast<size_t>(index) >= solids.size()) return object->getFriction();
  return solids[static_cast<size_t>(index)]->owner->friction();
}

}  // namespace

bool BodyRecord::CombineFriction(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                                 const btCollisionObjectWrapper* b, int, int indexB) {
  // The product replaces the value Bullet derived from the whole-body frictions: 0.5 against 0.6
  // gives 0.3.
  point.m_combinedFriction = FrictionAt(a, indexA) * FrictionAt(b, indexB);
  return true;
}

btVector3 BodyRecord::Inertia() const {
  // A custom tensor is used as set, without regard to mass or colliders.
  if (owner->customInertiaTensor_) return ToBt(*owner->customInertiaTensor_);
  return InertiaAbout(std::max(owner->mass_, 1e-4f));
}

// The order matters: com places the children, the finished compound feeds the inertia in
// ApplyMass, and the pose is written last. Velocities are left alone.
void BodyRecord::Rebuild(const btVector3& gravity) {
  const btTransform objectPose = ObjectPose();
  const btTransform toLocal = objectPose.inverse();
  com = owner->customCenterOfMass_ ? *owner->customCenterOfMass_ : AutoCenterOfMass();
  auto fresh = std::make_unique<btCompoundShape>(true, static_cast<int>(solids.size()));
  const btTransform shift(btQuaternion::getIdentity(), ToBt(-com));
  float smallest = 1e30f;
  for (size_t i = 0; i < solids.size(); ++i) {
    ColliderRecord* c = solids[i];
    c->childIndex = static_cast<int>(i);
    fresh->addChildShape(shift * toLocal * c->WorldPose(), c->shape.get());
    btVector3 lo, hi;
    c->shape->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    smallest = std::min({smallest, half.x(), half.y(), half.z()});
  }
  // The body is switched to the new shape before the assignment below frees the old one.
  body->setCollisionShape(fresh.get());
  compound = std::move(fresh);
  // The constructor gave the body the default friction, so the per-contact callback is needed only
  // when some collider departs from it.
  const bool mixed = std::any_of(solids.begin(), solids.end(),
                                 [](const ColliderRecord* c) { return c->owner->friction() != Collider::kDefaultFriction; });
  const int flags = body->getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  body->setCollisionFlags(mixed ? flags | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK : flags);
  // The thinnest half extent sets how far the body may move in a step before Bullet sweeps it:
  // half extents 0.5, 1 and 2 give a threshold of 0.5 and a sphere of 0.45. The floor keeps the
  // threshold above zero, which would switch the sweep off.
  sweepRadius = solids.empty() ? 0.1f : std::max(smallest, 0.01f);
  body->setCcdMotionThreshold(sweepRadius);
  body->setCcdSweptSphereRadius(sweepRadius * 0.9f);
  ApplyMass();
  ApplyGravity(gravity);
  const btTransform center = CenterPose(objectPose);
  body->setWorldTransform(center);
  body->setInterpolationWorldTransform(center);
  motion.setWorldTransform(center);
  // Marks this pose as handled, so the next PreStep does not take it for an outside write.
  seenPose = owner->transform()->poseVersion();
  seenLayer = layer();
}

// Also switches the body between kinematic and dynamic, so it has to run again when the kind
// changes.
void BodyRecord::ApplyMass() {
  if (kind() == BodyKind::Kinematic) {
    body->setMassProps(0, btVector3(0, 0, 0));
    // Setting zero mass makes Bullet flag the body as static, so that flag is cleared after
    // setMassProps, not before.
    body->setCollisionFlags((body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                            ~btCollisionObject::CF_STATIC_OBJECT);
    body->setActivationState(DISABLE_DEACTIVATION);
    // Bullet reads the body's pose from the motion state as soon as it is attached; Rebuild
    // therefore writes the pose after this call.
    body->setMotionState(&motion);
    body->setLinearFactor(btVector3(1, 1, 1));
    body->updateInertiaTensor();
    return;
  }
  // Bullet treats zero mass as immovable, so a dynamic body keeps a tiny positive one.
  const float mass = std::max(owner->mass_, 1e-4f);
  body->setCollisionFlags(body->getCollisionFlags() &
                          ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
  body->setMotionState(nullptr);
  // Only the forcing call can leave DISABLE_DEACTIVATION; the plain setter ignores the request,
  // and the body could never sleep.
  if (body->getActivationState() == DISABLE_DEACTIVATION) body->forceActivationState(ACTIVE_TAG);
  body->setMassProps(mass, Inertia());
  const RigidbodyConstraints c = owner->constraints_;
  // setMassProps has just overwritten the inverse inertia, so the freezes are applied on top of it
  // each time.
  btVector3 inv = body->getInvInertiaDiagLocal();
  if (HasFlag(c, RigidbodyConstraints::FreezeRotationX)) inv.setX(0);
  if (HasFlag(c, RigidbodyConstraints::FreezeRotationY)) inv.setY(0);
  if (HasFlag(c, RigidbodyConstraints::FreezeRotationZ)) inv.setZ(0);
  body->setInvInertiaDiagLocal(inv);
  body->setLinearFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0.f : 1.f,
                                  HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0.f : 1.f,
                                  HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0.f : 1.f));
  body->updateInertiaTensor();
}

void BodyRecord::ApplyGravity(const btVector3& gravity) {
  const bool use = owner->useGravity_ && kind() == BodyKind::Dynamic;
  // Without the flag, Bullet's world would assign its own gravity when the body is added or the
  // world's gravity changes.
  body->setFlags(use ? 0 : BT_DISABLE_WORLD_GRAVITY);
  body->setGravity(use ? gravity : btVector3(0, 0, 0));
}

bool BodyRecord::SyncFromTransform() {
  Transform* t = owner->transform();
  if (t->poseVersion() == seenPose) return false;
  // A write from outside: a kinematic body moves there (Bullet derives its velocity from the
  // motion state); a dynamic one is teleported and keeps its velocity.
  const btTransform center = CenterPose(ObjectPose());
  if (kind() == BodyKind::Kinematic) {
    motion.setWorldTransform(center);
  } else {
    body->setWorldTransform(center);
    body->setInterpolationWorldTransform(center);
    // A sleeping body would otherwise stay asleep in its new place, even with nothing beneath it.
    body->activate(true);
  }
  seenPose = t->poseVersion();
  return true;
}

// Bullet derives a kinematic velocity from the interpolation pose and the motion state, so setting
// all poses alike leaves no difference to turn into speed.
void BodyRecord::Teleport() {
  const btTransform center = CenterPose(ObjectPose());
  motion.setWorldTransform(center);
  body->setWorldTransform(center);
  body->setInterpolationWorldTransform(center);
  // A leftover target would make WriteBack overwrite the new pose.
  kinematicTarget.reset();
  seenPose = owner->transform()->poseVersion();
  if (kind() == BodyKind::Dynamic) body->activate(true);
  if (kind() == BodyKind::Kinematic) RestKinematic(true);
}

void BodyRecord::RestKinematic(bool moved) {
  if (moved) {
    stillSteps = 0;
    if (body->getActivationState() != DISABLE_DEACTIVATION) body->forceActivationState(DISABLE_DEACTIVATION);
    return;
  }
  // The first still step stays awake so that Bullet derives a zero velocity; the second puts the
  // body to sleep.
  if (++stillSteps < 2 || body->getActivationState() == ISLAND_SLEEPING) return;
  body->setLinearVelocity(btVector3(0, 0, 0));
  body->setAngularVelocity(btVector3(0, 0, 0));
  body->forceActivationState(ISLAND_SLEEPING);
}

void BodyRecord::ShiftCenterOfMass(const Vector3& local) {
  // The shift is in local axes; moved below is the same step in world axes.
  const btVector3 shift = ToBt(local - com);
  const btTransform center = body->getWorldTransform();
  const btVector3 moved = center.getBasis() * shift;
  for (int i = 0; i < compound->getNumChildShapes(); ++i) {
    btTransform child = compound->getChildTransform(i);
    // Children move the opposite way and so stay put in the world: lowering com by 0.5 raises each
    // child by 0.5. The bounds are recomputed once after the loop.
    child.setOrigin(child.getOrigin() - shift);
    compound->updateChildTransform(i, child, false);
  }
  compound->recalculateLocalAabb();
  com = local;
  // The velocity at the new centre is v + ω × moved: spinning at 2 about z, a move of 1 along x
  // adds 2 along y.
  const btVector3 velocity = body->getVelocityInLocalPoint(moved);
  btTransform next = center;
  next.setOrigin(center.getOrigin() + moved);
  body->setWorldTransform(next);
  body->setInterpolationWorldTransform(next);
  btTransform target;
  motion.getWorldTransform(target);
  // The requested pose may be turned differently from the current one, so the shift goes through
  // its own basis.
  target.setOrigin(target.getOrigin() + target.getBasis() * shift);
  motion.setWorldTransform(target);
  if (kinematicTarget) kinematicTarget->setOrigin(kinematicTarget->getOrigin() + kinematicTarget->getBasis() * shift);
  if (kind() == BodyKind::Dynamic) {
    body->setLinearVelocity(velocity);
    // Inertia depends on the distances to the centre, which have just changed.
    ApplyMass();
  }
}

void BodyRecord::PreStep(float dt) {
  const bool kinematic = kind() == BodyKind::Kinematic;
  const bool teleported = SyncFromTransform();
  // ApplyPendingMoves stands first because || would skip it after a teleport.
  const bool moved = ApplyPendingMoves() || teleported;
  preVelocity = body->getLinearVelocity();
  prePosition = body->getWorldTransform().getOrigin();
  if (kinematic) return RestKinematic(moved);
  if (!body->isActive()) return;
  // Drag 2 with dt 0.02 keeps 0.96 of the velocity. Drag 60 would give -0.2, and the clamp stops
  // the body instead of reversing it.
  const float linear = std::clamp(1.f - owner->drag_ * dt, 0.f, 1.f);
  const float angular = std::clamp(1.f - owner->angularDrag_ * dt, 0.f, 1.f);
  body->setLinearVelocity(body->getLinearVelocity() * linear);
  body->setAngularVelocity(body->getAngularVelocity() * angular);
  RemoveFrozenMotion();
  // Taken again so that it includes drag and freezes; resting and kinematic bodies keep the
  // earlier reading.
  preVelocity = body->getLinearVelocity();
}

bool BodyRecord::ApplyPendingMoves() {
  if (!movePosition.pending() && !moveRotation.pending()) return false;
  Transform* t = owner->transform();
  const std::optional<Vector3> position = movePosition.Take(t->position(), t->poseVersion());
  const std::optional<Quaternion> rotation = moveRotation.Take(t->rotation(), t->poseVersion());
  if (!position && !rotation) return false;
  // Starting from the current pose lets a move of position alone keep the rotation, and the
  // reverse.
  btTransform target = CurrentObjectPose();
  if (position) target.setOrigin(ToBt(*position));
  if (rotation) target.setRotation(ToBt(rotation->normalized()));
  const btTransform center = CenterPose(target);
  if (kind() == BodyKind::Kinematic) {
    motion.setWorldTransform(center);
    kinematicTarget = center;
    return true;
  }
  body->setWorldTransform(center);
  body->activate(true);
  return true;
}

// Zero inverse inertia and linear factors block new impulses but not velocity already present, so
// that is removed here. Rotation freezes act on the body's axes, position freezes on the world's.
void BodyRecord::RemoveFrozenMotion() {
  const RigidbodyConstraints c = owner->constraints_;
  if (c == RigidbodyConstraints::None) return;
  const btMatrix3x3& basis = body->getWorldTransform().getBasis();
  btVector3 local = basis.transpose() * body->getAngularVelocity();
  if (HasFlag(c, RigidbodyConstraints::FreezeRotationX)) local.setX(0);
  if (HasFlag(c, RigidbodyConstraints::FreezeRotationY)) local.setY(0);
  if (HasFlag(c, RigidbodyConstraints::FreezeRotationZ)) local.setZ(0);
  body->setAngularVelocity(basis * local);
  btVector3 v = body->getLinearVelocity();
  if (HasFlag(c, RigidbodyConstraints::FreezePositionX)) v.setX(0);
  if (HasFlag(c, RigidbodyConstraints::FreezePositionY)) v.setY(0);
  if (HasFlag(c, RigidbodyConstraints::FreezePositionZ)) v.setZ(0);
  body->setLinearVelocity(v);
}

void BodyRecord::WriteBack() {
  Transform* t = owner->transform();
  if (kind() == BodyKind::Kinematic) {
    // Without a requested move, the transform is already the source of the pose and needs no
    // write.
    if (!kinematicTarget) return;
    const btTransform pose = *kinematicTarget * btTransform(btQuaternion::getIdentity(), ToBt(-com));
    kinematicTarget.reset();
    t->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    seenPose = t->poseVersion();
    return;
  }
  // A sleeping body has not moved, so its transform and version stay untouched.
  if (!body->isActive()) return;
  const btTransform pose = CurrentObjectPose();
  t->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
  // Setting the pose may change the version; recording it keeps SyncFromTransform from reading
  // this write back as a teleport.
  seenPose = t->poseVersion();
}

}  // namespace hs
