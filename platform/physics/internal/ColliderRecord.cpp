/*
 * Turns one collider's geometry and its object's scale into a Bullet shape, and reports where that
 * shape sits and how contacts should treat it. BuildShape bakes the scale into the shape itself
 * and records it in builtScale, so WorldPose adds just position and rotation. Kind, layer and
 * trigger flag are read live from the owner and body at each call, while the shape stays as built
 * until BuildShape runs again.
 */
#include "platform/physics/internal/ColliderRecord.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/BodyRecord.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/PhysicsWorld.h"
#include "platform/runtime/GameObject.h"

namespace hs {
namespace {

constexpr float kDefaultMargin = 0.04f;
// Floor for half extents and radii, so that a size or scale of zero still yields a shape with some
// thickness.
constexpr float kMinExtent = 1e-3f;

Vector3 AbsScale(const Vector3& s) { return Vector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)); }

float MaxComponent(const Vector3& v) { return std::max({v.x, v.y, v.z}); }

// Thin shapes need a thinner margin, or Bullet would round them off.
float MarginFor(float smallestHalfExtent) { return std::min(kDefaultMargin, 0.2f * smallestHalfExtent); }

std::unique_ptr<btCollisionShape> MakeBox(const ColliderShape& s, const Vector3& scale) {
  const Vector3 half = Vector3::Scale(AbsScale(s.size), scale) * 0.5f;
  const btVector3 h(std::max(half.x, kMinExtent), std::max(half.y, kMinExtent), std::max(half.z, kMinExtent));
  auto box = std::make_unique<btBoxShape>(h);
  // Half extents of 0.5, 0.5 and 0.05 give a margin of 0.2 * 0.05 = 0.01; from 0.2 upwards the
  // default 0.04 applies. Bullet keeps the box's outer size when its margin changes.
  box->setMargin(MarginFor(std::min({h.x(), h.y(), h.z()})));
  return box;
}

std::unique_ptr<btCollisionShape> MakeSphere(const ColliderShape& s, const Vector3& scale) {
  // A Bullet sphere cannot become an ellipsoid, so the largest axis wins: radius 0.5 under scale
  // (1, 2, 3) becomes 1.5.
  return std::make_unique<btSphereShape>(std::max(s.radius * MaxComponent(scale), kMinExtent));
}

std::unique_ptr<btCollisionShape> MakeCapsule(const ColliderShape& s, const Vector3& scale) {
  const int axis = std::clamp(s.direction, 0, 2);
  float across = 0;
  for (int i = 0; i < 3; ++i)
    if (i != axis) across = std::max(across, scale[i]);
  const float radius = std::max(s.radius * across, kMinExtent);
  // Bullet wants the length between the cap centres, while height spans the whole capsule: height
  // 2 with radius 0.5 leaves 1. A height below the diameter leaves 0, which is a sphere.
  const float cylinder = std::max(s.height * scale[axis] - 2 * radius, 0.f);
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
  return std::make_unique<btCapsuleShape>(radius, cylinder);
}

}  // namespace

// Triangles with the object's scale baked in; Bullet reads them in place.
struct ColliderRecord::MeshData {
  std::vector<btVector3> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> array;
};

ColliderRecord::ColliderRecord(Collider* o, uint32_t i, bool wheel)
    : owner(o), transform(o->transform()), gameObject(o->gameObject()), id(i), isWheel(wheel) {
  proxy.collider = this;
}

// Defaulted here because destroying mesh_ needs the complete MeshData type.
ColliderRecord::~ColliderRecord() = default;

void ColliderRecord::PoseChanged() { PhysicsWorld::Get().NoteMoved(*this); }

// A wheel counts as solid even when its collider is flagged as a trigger.
bool ColliderRecord::isTrigger() const { return !isWheel && owner->isTrigger(); }

int ColliderRecord::layer() const { return owner->gameObject()->layer(); }

BodyKind ColliderRecord::kind() const {
  if (!body) return BodyKind::Static;
  return body->owner->isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
}

void ColliderRecord::BuildShape(bool needConvex) {
  // The old shape goes first, since a triangle shape points into the arrays mesh_ owns.
  shape.reset();
  inner_.reset();
  mesh_.reset();
  builtScale = owner->transform()->lossyScale();
  const Vector3 scale = AbsScale(builtScale);
  const ColliderShape s = owner->shape();
  switch (s.kind) {
    case ColliderShape::Kind::Box:
      shape = MakeBox(s, scale);
      return;
    case ColliderShape::Kind::Sphere:
      shape = MakeSphere(s, scale);
      return;
    case ColliderShape::Kind::Capsule:
      shape = MakeCapsule(s, scale);
      return;
    case ColliderShape::Kind::None:
      return;
    case ColliderShape::Kind::Mesh:
      break;
  }
  if (!s.vertices || !s.indices || s.indices->empty()) return;
  mesh_ = std::make_unique<MeshData>();
  // The signed scale is used here, so a negative axis mirrors the mesh; the other shapes take its
  // absolute value.
  for (const Vector3& v : *s.vertices) mesh_->vertices.push_back(ToBt(Vector3::Scale(v, builtScale)));
  // The hull copies its points, so unlike the triangle shape below it does not depend on mesh_
  // once built.
  if (needConvex || s.convex) {
    auto hull = std::make_unique<btConvexHullShape>(reinterpret_cast<btScalar*>(mesh_->vertices.data()),
                                                    static_cast<int>(mesh_->vertices.size()), sizeof(btVector3));
    hull->optimizeConvexHull();
    shape = std::move(hull);
    return;
  }
  mesh_->indices = *s.indices;
  // The array holds raw pointers into both vectors, so they must be filled before this and left
  // unchanged while the shape lives. Leftover indices are ignored: 7 make 2 triangles.
  mesh_->array = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(mesh_->indices.size() / 3), mesh_->indices.data(), 3 * static_cast<int>(sizeof(int)),
      static_cast<int>(mesh_->vertices.size()), reinterpret_cast<btScalar*>(mesh_->vertices.data()),
      static_cast<int>(sizeof(btVector3)));
  shape = std::make_unique<btBvhTriangleMeshShape>(mesh_->array.get(), true);
}

btTransform ColliderRecord::WorldPose() const {
  Transform* t = owner->transform();
  const ColliderShape s = owner->shape();
  // Boxes, spheres and capsules are built around their own origin, so their center has to enter
  // through the pose. Mesh vertices are already relative to the transform.
  const Vector3 origin = s.kind == ColliderShape::Kind::Mesh ? t->position() : t->TransformPoint(s.center);
  return MakeBtTransform(origin, t->rotation());
}

float ColliderRecord::Volume() const {
  if (!shape) return 0;
  btVector3 lo, hi;
  // Measures the bounding box, not the solid: a sphere of radius 1 counts as 8. A flat shape still
  // gets a tiny share, a missing one gets 0.
  shape->getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 d = hi - lo;
  return std::max(d.x() * d.y() * d.z(), 1e-6f);
}

}  // namespace hs
