/*
 * Copies engine colliders into a Bullet world that runs without the engine. The constructor
 * records each agent's position, then passes each collider through Add, which takes a shape from
 * ShapeOf and registers one collision object. Afterwards Follow overwrites entries of
 * agentPositions_, and Frame moves the linked objects there before stepping and counting contacts,
 * so Follow has to come before the Frame that should see it.
 */
#include "bench/floor/BarePhysics.h"

#include <unordered_map>

#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"

namespace hs::bench {
namespace {

btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }

btTransform PoseOf(const Transform& t, const Vector3& center) {
  const Quaternion q = t.rotation();
  btTransform pose(btQuaternion(q.x, q.y, q.z, q.w), Bt(t.position()));
  // The centre offset is scaled, then rotated and translated by the pose: with no rotation,
  // position (10,0,0), scale 2 and centre (0,1,0) give (10,2,0).
  pose.setOrigin(pose * Bt(Vector3::Scale(center, t.lossyScale())));
  return pose;
}

}  // namespace

BarePhysics::BarePhysics(const std::vector<Collider*>& colliders, const std::vector<NavMeshAgent*>& agents)
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
  world_->setGravity({0, -9.81f, 0});
  std::unordered_map<const GameObject*, int> agentOf;
  // An agent's index here is also its slot in agentPositions_ and the number Follow expects, so
  // the order must match the caller's list.
  for (size_t i = 0; i < agents.size(); ++i) {
    agentOf[agents[i]->gameObject()] = static_cast<int>(i);
    agentPositions_.push_back(Bt(agents[i]->transform()->position()));
  }
  for (const Collider* c : colliders) {
    const Rigidbody* body = c->attachedRigidbody();
    const auto it = body ? agentOf.find(body->gameObject()) : agentOf.end();
    const int agent = it == agentOf.end() ? -1 : it->second;
    Add(*c, agent, agent >= 0 ? agentPositions_[static_cast<size_t>(agent)] : btVector3());
  }
}

BarePhysics::~BarePhysics() {
  // Members are destroyed in reverse order, objects_ before world_, so the world must let go of
  // its raw pointers first.
  for (auto& o : objects_) world_->removeCollisionObject(o.get());
}

// Returns a shape owned by shapes_, or null when there is nothing to collide with, in which case
// Add skips the collider.
btCollisionShape* BarePhysics::ShapeOf(const Collider& collider) {
  const ColliderShape s = collider.shape();
  // Mirrored objects have negative scale, which would give negative extents.
  const btVector3 scale = Bt(collider.transform()->lossyScale()).absolute();
  std::unique_ptr<btCollisionShape> shape;
  switch (s.kind) {
    case ColliderShape::Kind::Box:
      // Bullet takes half extents: size 2 at scale 3 becomes 3.
      shape = std::make_unique<btBoxShape>(Bt(s.size) * scale * 0.5f);
      break;
    case ColliderShape::Kind::Sphere:
      shape = std::make_unique<btSphereShape>(s.radius * scale.maxAxis());
      break;
    case ColliderShape::Kind::Capsule:
      shape = std::make_unique<btCapsuleShape>(s.radius * scale.x(), std::max(0.f, s.height * scale.y() - 2 * s.radius));
      break;
    case ColliderShape::Kind::Mesh: {
      if (!s.vertices || !s.indices || s.indices->size() < 3) return nullptr;
      auto mesh = std::make_unique<btTriangleMesh>();
      const auto& v = *s.vertices;
      const auto& i = *s.indices;
      // An incomplete last triangle is dropped: 7 indices give 2 triangles.
      for (size_t k = 0; k + 2 < i.size(); k += 3)
        mesh->addTriangle(Bt(v[i[k]]) * scale, Bt(v[i[k + 1]]) * scale, Bt(v[i[k + 2]]) * scale);
      shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
      // The shape keeps only a raw pointer to the mesh, so meshes_ has to hold it.
      meshes_.push_back(std::move(mesh));
      break;
    }
    case ColliderShape::Kind::None:
      return nullptr;
  }
  shapes_.push_back(std::move(shape));
  return shapes_.back().get();
}

void BarePhysics::Add(const Collider& collider, int agent, const btVector3& agentPosition) {
  btCollisionShape* shape = ShapeOf(collider);
  if (!shape) return;
  const btTransform pose = PoseOf(*collider.transform(), collider.shape().center);
  const Rigidbody* body = collider.attachedRigidbody();
  std::unique_ptr<btCollisionObject> object;
  // A trigger on a dynamic body takes the other branch, so it never falls or pushes.
  if (body && !body->isKinematic() && !collider.isTrigger()) {
    btVector3 inertia(0, 0, 0);
    shape->calculateLocalInertia(body->mass(), inertia);
    states_.push_back(std::make_unique<btDefaultMotionState>(pose));
    object = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(body->mass(), states_.back().get(), shape, inertia));
    world_->addRigidBody(static_cast<btRigidBody*>(object.get()));
  } else {
    object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape);
    object->setWorldTransform(pose);
    int flags = object->getCollisionFlags();
    if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (body) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    object->setCollisionFlags(flags);
    // A sleeping object would stop taking part while Frame still moves it by hand.
    if (body) object->setActivationState(DISABLE_DEACTIVATION);
    world_->addCollisionObject(object.get());
  }
  // The raw pointer survives the move into objects_, since only ownership changes hands.
  if (agent >= 0) moved_.push_back({object.get(), agent, pose.getOrigin() - agentPosition});
  objects_.push_back(std::move(object));
}

void BarePhysics::Frame(float frame, float fixedStep) {
  for (const Moved& m : moved_) {
    btTransform pose = m.object->getWorldTransform();
    // The offset stays in world axes and the captured rotation is kept: offset (0,1,0) with the
    // agent at (8,0,0) gives (8,1,0).
    pose.setOrigin(agentPositions_[static_cast<size_t>(m.agent)] + m.offset);
    m.object->setWorldTransform(pose);
  }
  // At most 8 substeps run: a frame worth 12 fixed steps simulates 8 and loses 4, while a
  // remainder shorter than one step carries over.
  world_->stepSimulation(frame, 8, fixedStep);
  contacts_ = 0;
  for (int i = 0; i < dispatcher_->getNumManifolds(); ++i)
    contacts_ += dispatcher_->getManifoldByIndexInternal(i)->getNumContacts();
}

}  // namespace hs::bench
