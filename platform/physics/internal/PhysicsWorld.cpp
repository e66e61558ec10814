#include "platform/physics/internal/PhysicsWorld.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/internal/BodyRecord.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/ColliderRecord.h"
#include "platform/physics/internal/ContactCollector.h"
#include "platform/physics/internal/PairFilter.h"
#include "platform/runtime/GameObject.h"

namespace hs {
namespace {

// Caps each body's speed after the solver and before positions are integrated, so that a capped
// body never moves faster than its cap. Bullet walks every collision object of the world for
// bounds and kinematic motion each step; only bodies move by themselves here (our own static
// objects get their bounds when they are moved), so these walks keep to the bodies.
//
// Objects without a body (static colliders and triggers) are known to the broad phase only, not
// kept in the world's object list: Bullet's island and activation bookkeeping walks that list
// every step, and would otherwise cost as much for a city of props as for its moving bodies.
// Queries and contacts reach every object through the broad phase, so they still see them.
class CappedDynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void addStaticObject(btCollisionObject* object, int group, int mask) {
    btVector3 lo, hi;
    object->getCollisionShape()->getAabb(object->getWorldTransform(), lo, hi);
    object->setBroadphaseHandle(getBroadphase()->createProxy(lo, hi, object->getCollisionShape()->getShapeType(),
                                                             object, group, mask, m_dispatcher1));
  }

  void removeStaticObject(btCollisionObject* object) {
    btBroadphaseProxy* proxy = object->getBroadphaseHandle();
    if (!proxy) return;
    getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(proxy, m_dispatcher1);
    getBroadphase()->destroyProxy(proxy, m_dispatcher1);
    object->setBroadphaseHandle(nullptr);
  }

  void updateAabbs() override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
      if (m_nonStaticRigidBodies[i]->isActive()) updateSingleAabb(m_nonStaticRigidBodies[i]);
  }

 protected:
  void saveKinematicState(btScalar dt) override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      if (body->isKinematicObject() && body->getActivationState() != ISLAND_SLEEPING) body->saveKinematicState(dt);
    }
  }

  void integrateTransforms(btScalar dt) override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      const auto* proxy = static_cast<const PhysicsProxy*>(body->getUserPointer());
      if (!proxy || !proxy->body) continue;
      const float cap = proxy->body->owner->maxLinearVelocity();
      const btVector3 v = body->getLinearVelocity();
      if (v.length2() > cap * cap) body->setLinearVelocity(v.normalized() * cap);
    }
    btDiscreteDynamicsWorld::integrateTransforms(dt);
  }
};

template <class T>
void RemoveSlot(std::vector<std::unique_ptr<T>>& list, T* item) {
  const size_t slot = item->slot;
  if (slot + 1 != list.size()) {
    std::swap(list[slot], list.back());
    list[slot]->slot = slot;
  }
  list.pop_back();
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  // Never destroyed: components may outlive static destruction order at exit.
  static PhysicsWorld* world = new PhysicsWorld();
  return *world;
}

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(
          std::make_unique<CappedDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get())),
      filter_(std::make_unique<PairFilter>(layers_)) {
  dynamics_->setGravity(gravity_);
  dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Static objects and triggers are moved by hand, with their boxes updated as they move.
  dynamics_->setForceUpdateAllAabbs(false);
  dynamics_->setInternalTickCallback(&PhysicsWorld::OnTick, this);
  gContactAddedCallback = &BodyRecord::CombineFriction;
  events_.reserve(512);
}

PhysicsWorld::~PhysicsWorld() = default;

ColliderRecord* PhysicsWorld::RecordOf(const Collider& c) { return c.record_; }
BodyRecord* PhysicsWorld::RecordOf(const Rigidbody& b) { return b.record_; }

QueryFilter PhysicsWorld::MakeFilter(uint32_t layerMask, bool hitTriggers) const {
  QueryFilter f;
  f.layerMask = layerMask;
  f.hitTriggers = hitTriggers;
  return f;
}

void PhysicsWorld::AddCollider(Collider* collider) {
  if (collider->record_) return;
  unloading_ = nullptr;
  const bool wheel = dynamic_cast<WheelCollider*>(collider) != nullptr;
  auto record = std::make_unique<ColliderRecord>(collider, nextId_++, wheel);
  record->slot = colliders_.size();
  collider->record_ = record.get();
  dirtyColliders_.push_back(record.get());
  colliders_.push_back(std::move(record));
}

void PhysicsWorld::RemoveCollider(Collider* collider, bool deliverExits) {
  ColliderRecord* record = collider->record_;
  if (!record) return;
  std::vector<ContactEvent> exits;
  tracker_.RemoveCollider(record->id, exits);
  Detach(*record);
  RemoveStandalone(*record);
  Erase(dirtyColliders_, record);
  collider->record_ = nullptr;
  RemoveSlot(colliders_, record);
  // The world is consistent again before any callback runs; the collider itself still exists.
  if (!deliverExits || (unloading_ && collider->gameObject()->scene() == unloading_)) return;
  for (const ContactEvent& e : exits) contactDispatcher_.DeliverExit(e, collider, tracker_);
}

void PhysicsWorld::ColliderChanged(Collider* collider) {
  if (collider->record_) MarkDirty(*collider->record_);
}

void PhysicsWorld::AddBody(Rigidbody* body) {
  if (body->record_) return;
  auto record = std::make_unique<BodyRecord>(body);
  record->slot = bodies_.size();
  body->record_ = record.get();
  dirtyBodies_.push_back(record.get());
  bodies_.push_back(std::move(record));
  // Colliders below may now belong to this body.
  for (Collider* c : body->gameObject()->GetComponentsInChildren<Collider>())
    if (c->record_) MarkDirty(*c->record_);
}

void PhysicsWorld::RemoveBody(Rigidbody* body) {
  BodyRecord* record = body->record_;
  if (!record) return;
  TakeOut(*record);
  for (auto* list : {&record->solids, &record->triggers, &record->wheels}) {
    for (ColliderRecord* c : *list) {
      c->body = nullptr;
      MarkDirty(*c);
    }
  }
  Erase(dirtyBodies_, record);
  body->record_ = nullptr;
  RemoveSlot(bodies_, record);
}

void PhysicsWorld::BodyChanged(Rigidbody* body) {
  if (body->record_) MarkDirty(*body->record_);
}

// A record is dirty exactly while it waits in its list.
void PhysicsWorld::MarkDirty(ColliderRecord& c) {
  if (c.dirty) return;
  c.dirty = true;
  dirtyColliders_.push_back(&c);
}

void PhysicsWorld::MarkDirty(BodyRecord& b) {
  if (b.dirty) return;
  b.dirty = true;
  dirtyBodies_.push_back(&b);
}

BodyRecord* PhysicsWorld::FindBodyFor(const Collider& c) const {
  for (Transform* t = c.transform(); t; t = t->parent())
    if (auto* body = t->gameObject()->GetComponent<Rigidbody>(); body && body->record_) return body->record_;
  return nullptr;
}

void PhysicsWorld::Flush() {
  // Resolving may mark bodies dirty; rebuilding never marks colliders.
  while (!dirtyColliders_.empty()) {
    ColliderRecord* c = dirtyColliders_.back();
    dirtyColliders_.pop_back();
    Resolve(*c);
  }
  while (!dirtyBodies_.empty()) {
    BodyRecord* b = dirtyBodies_.back();
    dirtyBodies_.pop_back();
    RebuildBody(*b);
  }
}

void PhysicsWorld::Resolve(ColliderRecord& c) {
  Detach(c);
  RemoveStandalone(c);
  c.dirty = false;
  c.body = FindBodyFor(*c.owner);
  c.BuildShape(c.body != nullptr);
  c.seenPose = c.owner->transform()->poseVersion();
  c.seenLayer = c.layer();
  if (c.isWheel) {
    if (c.body) c.body->wheels.push_back(&c);
    return;
  }
  if (c.body && !c.isTrigger()) {
    if (c.shape) c.body->solids.push_back(&c);
    MarkDirty(*c.body);
    return;
  }
  if (c.body) c.body->triggers.push_back(&c);
  AddStandalone(c);
}

void PhysicsWorld::Detach(ColliderRecord& c) {
  if (!c.body) return;
  BodyRecord& b = *c.body;
  if (std::find(b.solids.begin(), b.solids.end(), &c) != b.solids.end()) {
    Erase(b.solids, &c);
    // The compound still points at this collider's shape: take the body out until rebuilt.
    TakeOut(b);
    b.body->setCollisionShape(nullptr);
    b.compound.reset();
    MarkDirty(b);
  }
  Erase(b.triggers, &c);
  Erase(b.wheels, &c);
  c.body = nullptr;
  c.childIndex = -1;
}

void PhysicsWorld::AddStandalone(ColliderRecord& c) {
  if (!c.shape) return;
  c.object = std::make_unique<btCollisionObject>();
  c.object->setCollisionShape(c.shape.get());
  c.object->setUserPointer(&c.proxy);
  c.object->setWorldTransform(c.WorldPose());
  c.object->setFriction(c.owner->friction());
  const bool trigger = c.isTrigger();
  if (trigger) c.object->setCollisionFlags(c.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  static_cast<CappedDynamicsWorld&>(*dynamics_)
      .addStaticObject(c.object.get(), trigger ? kTriggerGroup : kSolidGroup, -1);
  c.transform->AddWatcher(&c);
  Wake(c);
}

void PhysicsWorld::NoteMoved(ColliderRecord& c) {
  if (c.moved || !c.object) return;
  c.moved = true;
  moved_.push_back(&c);
}

void PhysicsWorld::RemoveStandalone(ColliderRecord& c) {
  if (!c.object) return;
  if (c.woken) {
    *std::find(woken_.begin(), woken_.end(), &c) = woken_.back();
    woken_.pop_back();
    c.woken = false;
  }
  if (c.moved) {
    Erase(moved_, &c);
    c.moved = false;
  }
  if (!c.transformGone) c.transform->RemoveWatcher(&c);
  static_cast<CappedDynamicsWorld&>(*dynamics_).removeStaticObject(c.object.get());
  c.object.reset();
}

// Static objects in Bullet sleep for good (as its static bodies do). Ours wake for the step after
// they appear or move, so that they meet resting bodies there too, and sleep again after it.
void PhysicsWorld::Wake(ColliderRecord& c) {
  if (c.woken || !c.object) return;
  c.woken = true;
  c.object->forceActivationState(ACTIVE_TAG);
  woken_.push_back(&c);
}

void PhysicsWorld::SleepWoken() {
  for (ColliderRecord* c : woken_) {
    c->woken = false;
    c->object->forceActivationState(ISLAND_SLEEPING);
  }
  woken_.clear();
}

// Bullet keeps the body's activation state through the rebuild; its motion comes back from
// what TakeOut kept (or what was written while it was out).
void PhysicsWorld::RebuildBody(BodyRecord& b) {
  TakeOut(b);
  b.Rebuild(gravity_);
  dynamics_->addRigidBody(b.body.get(), kSolidGroup, -1);
  b.inWorld = true;
  b.dirty = false;
  if (b.kind() == BodyKind::Dynamic) {
    b.body->setLinearVelocity(ToBt(b.owner->velocity_));
    b.body->setAngularVelocity(ToBt(b.owner->angularVelocity_));
    b.RemoveFrozenMotion();
  }
  // Its triggers' pairs depend on the body's kind: let the broad phase ask again.
  for (ColliderRecord* t : b.triggers) {
    RemoveStandalone(*t);
    AddStandalone(*t);
  }
}

void PhysicsWorld::TakeOut(BodyRecord& b) {
  if (!b.inWorld) return;
  b.owner->velocity_ = FromBt(b.body->getLinearVelocity());
  b.owner->angularVelocity_ = FromBt(b.body->getAngularVelocity());
  dynamics_->removeRigidBody(b.body.get());
  b.inWorld = false;
}

void PhysicsWorld::ReAddBody(BodyRecord& b) {
  if (!b.inWorld) return;
  dynamics_->removeRigidBody(b.body.get());
  dynamics_->addRigidBody(b.body.get(), kSolidGroup, -1);
}

void PhysicsWorld::SetGravity(const btVector3& gravity) {
  gravity_ = gravity;
  dynamics_->setGravity(gravity);
  for (auto& b : bodies_) b->ApplyGravity(gravity);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collides) {
  if (layers_.Collides(a, b) == collides) return;
  layers_.SetCollides(a, b, collides);
  Refilter();
}

void PhysicsWorld::Refilter() {
  Flush();
  for (auto& c : colliders_) {
    if (!c->object) continue;
    RemoveStandalone(*c);
    AddStandalone(*c);
  }
  for (auto& b : bodies_) ReAddBody(*b);
}

void PhysicsWorld::Step(float dt) {
  unloading_ = nullptr;
  Flush();
  SyncStandalone();
  SyncBodies(dt);
  SimulateWheels(dt);
  // The engine owns the accumulator: exactly one Bullet step per fixed step.
  dynamics_->stepSimulation(dt, 1, dt);
  SleepWoken();
  WriteBack();
  SweepFastBodies();
  events_.clear();
  tracker_.CollectEvents(events_);
  contactDispatcher_.Deliver(events_, tracker_);
}

void PhysicsWorld::OnTick(btDynamicsWorld* world, btScalar) {
  auto* self = static_cast<PhysicsWorld*>(world->getWorldUserInfo());
  ContactCollector::Collect(*self->dispatcher_, self->tracker_, self->layers_);
}

// Only what was moved or changed layer is looked at: the rest keeps its bounds and sleeps.
void PhysicsWorld::SyncStandalone() {
  std::swap(moved_, movedScratch_);
  for (ColliderRecord* c : movedScratch_) c->moved = false;
  for (ColliderRecord* record : movedScratch_) {
    ColliderRecord& c = *record;
    const uint64_t pose = c.transform->poseVersion();
    if (pose == c.seenPose && c.gameObject->layer() == c.seenLayer) continue;
    // A new layer or scale is settled by resolving the collider again.
    if (c.gameObject->layer() != c.seenLayer || !(c.transform->lossyScale() == c.builtScale)) {
      MarkDirty(c);
      continue;
    }
    c.seenPose = pose;
    c.object->setWorldTransform(c.WorldPose());
    dynamics_->updateSingleAabb(c.object.get());
    Wake(c);
  }
  movedScratch_.clear();
  Flush();
}

void PhysicsWorld::SyncBodies(float dt) {
  for (auto& b : bodies_) {
    if (b->layer() != b->seenLayer) {
      b->seenLayer = b->layer();
      ReAddBody(*b);
    }
    b->PreStep(dt);
  }
}

void PhysicsWorld::SimulateWheels(float dt) {
  for (size_t i = 0; i < bodies_.size(); ++i)
    for (size_t k = 0; k < bodies_[i]->wheels.size(); ++k)
      static_cast<WheelCollider*>(bodies_[i]->wheels[k]->owner)->Simulate(dt);
}

void PhysicsWorld::WriteBack() {
  for (auto& b : bodies_) b->WriteBack();
}

void PhysicsWorld::SweepFastBodies() {
  for (auto& b : bodies_) {
    if (b->kind() != BodyKind::Dynamic || b->solids.empty() || !b->body->isActive()) continue;
    const btVector3 to = b->body->getWorldTransform().getOrigin();
    if ((to - b->prePosition).length() <= b->sweepRadius) continue;
    // Fast enough to cross a thin trigger within one step: every trigger on the way is touched.
    swept_.clear();
    PhysicsQueries::SweepTriggers(*dynamics_, b->sweepRadius, b->prePosition, to, swept_);
    for (ColliderRecord* trigger : swept_)
      if (trigger->body != b.get())
        ContactCollector::TouchIfWanted(*b->solids.front(), *trigger, tracker_, layers_, nullptr, true);
  }
}

}  // namespace hs
