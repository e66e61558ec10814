/*
 * Keeps placement as local values in a tree of parents and children, and derives world values by
 * walking up the parents. World setters convert into the parent's space and end in the local
 * setters, which stamp the transform with a new pose version and tell the watchers at or below it.
 * Reparenting has to move the child link, the watcher counts, the pose, the scene and the active
 * state together, and its steps depend on their order.
 */
#include "platform/runtime/Transform.h"

#include <algorithm>
#include <deque>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneLifecycle.h"

namespace hs {
namespace {

// Component-wise inverse of a scale; a zero component maps to zero instead of infinity.
Vector3 InverseScale(const Vector3& s) {
  // A scale of (2, 0, 4) gives (0.5, 0, 0.25). What a zero scale flattened cannot be recovered,
  // and a zero keeps infinities and NaNs out of the positions computed from it.
  auto inv = [](float f) { return f == 0.f ? 0.f : 1.f / f; };
  return {inv(s.x), inv(s.y), inv(s.z)};
}

Transform* DirectChild(const Transform& t, const std::string& name) {
  for (Transform* child : t.children())
    if (child->gameObject()->name() == name) return child;
  return nullptr;
}

// Searches breadth first: the shallowest match wins, and among equals in depth the one reached
// first in child order.
Transform* NearestDescendant(const Transform& t, const std::string& name) {
  std::deque<const Transform*> open{&t};
  while (!open.empty()) {
    const Transform* cur = open.front();
    open.pop_front();
    for (Transform* child : cur->children()) {
      if (child->gameObject()->name() == name) return child;
      open.push_back(child);
    }
  }
  return nullptr;
}

}  // namespace

Transform::~Transform() {
  for (Watcher* w : watchers_) w->TransformGone();
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

// With an unrotated parent at (10, 0, 0) and scale 2, the world point (14, 0, 0) is stored as
// local (2, 0, 0).
void Transform::SetPosition(const Vector3& world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetLocalPosition(const Vector3& local) {
  localPosition_ = local;
  BumpPoseVersion();
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quaternion& world) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world);
}

void Transform::SetLocalRotation(const Quaternion& local) {
  // Repeated turns multiply rounding errors into the quaternion; normalizing at each write keeps
  // it a pure rotation.
  localRotation_ = local.normalized();
  BumpPoseVersion();
}

Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
Vector3 Transform::localEulerAngles() const { return localRotation_.eulerAngles(); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

void Transform::SetLocalScale(const Vector3& scale) {
  localScale_ = scale;
  BumpPoseVersion();
}

// Ignores the shear that a rotated child of a non-uniformly scaled parent would have.
Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// A transform's world position does not depend on its own rotation, so the second write leaves the
// first intact. Watchers are told of each write.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward; }
Vector3 Transform::right() const { return rotation() * Vector3::right; }
Vector3 Transform::up() const { return rotation() * Vector3::up; }
void Transform::SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction)); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Setting the same parent again changes nothing, not even the order among siblings.
  if (parent == parent_) return;
  // A cycle would make every walk up the parents endless, so it is refused before anything is
  // changed.
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Log::Error("SetParent: " + gameObject()->name() + " cannot become a child of its own descendant " +
               parent->gameObject()->name());
    return;
  }
  GameObject* g = gameObject();
  // The active state and the world pose come from the old parent chain, so they must be read
  // before the link changes.
  const bool wasActive = g->activeInHierarchy();
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  if (parent_) {
    // Ancestors count the watchers of this whole subtree. With two watchers in it, each old
    // ancestor loses 2 here and each new one gains 2 below; otherwise later writes would skip
    // watchers or search empty subtrees.
    parent_->AddWatchedBelow(-watchedBelow_);
    std::erase(parent_->children_, this);
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    parent_->AddWatchedBelow(watchedBelow_);
  }
  if (worldPositionStays) {
    // The fields are written directly, so the three changes share the one stamp below. A world
    // scale of 2 under a parent of scale 4 becomes a local scale of 0.5; an axis on which the
    // parent has zero scale becomes 0.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * worldRotation).normalized() : worldRotation;
    localScale_ = parent_ ? Vector3::Scale(worldScale, InverseScale(parent_->lossyScale())) : worldScale;
  }
  // Needed even if the local values stayed the same, since the new parent changes the world pose.
  // The fresh stamp also keeps poseVersion() from falling when the old parent was written later
  // than the new one.
  BumpPoseVersion();
  // An object joins the scene of its new parent.
  if (parent_ && parent_->gameObject()->scene() != g->scene()) g->scene()->MoveTo(g, *parent_->gameObject()->scene());
  // Lifecycle calls come last, once parent, pose and scene are settled. Only a change of the
  // effective state counts: an active object put under an inactive parent is deactivated, one that
  // was inactive and stays so gets no call.
  if (!g->isAlive() || wasActive == g->activeInHierarchy()) return;
  if (wasActive)
    Scene::Lifecycle::Deactivated(g);
  else
    Scene::Lifecycle::Activated(g);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

// A plain name prefers a direct child and then searches all depths, whereas each name of a path
// must match a direct child.
Transform* Transform::Find(const std::string& nameOrPath) const {
  if (nameOrPath.find('/') == std::string::npos) {
    Transform* direct = DirectChild(*this, nameOrPath);
    return direct ? direct : NearestDescendant(*this, nameOrPath);
  }
  // A path goes down one child per name; empty names ("a//b", a trailing '/') are skipped.
  const Transform* cur = this;
  size_t begin = 0;
  // For "a/b", begin goes 0, 2, 4 and the loop ends past the size of 3. A name without a match
  // sets cur to null and ends it early.
  while (cur && begin <= nameOrPath.size()) {
    size_t end = nameOrPath.find('/', begin);
    if (end == std::string::npos) end = nameOrPath.size();
    if (end > begin) cur = DirectChild(*cur, nameOrPath.substr(begin, end - begin));
    begin = end + 1;
  }
  // A path without any names, such as "/", never leaves this transform and yields null.
  return const_cast<Transform*>(cur == this ? nullptr : cur);
}

// The walk starts at this transform, so it counts as a child of itself; SetParent checks that case
// separately all the same.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  // Without a parent, the position among the scene's root objects counts, or 0 if the object is
  // not listed there.
  const auto roots = gameObject()->scene()->rootObjects();
  auto it = std::find(roots.begin(), roots.end(), gameObject());
  return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  const Quaternion turn = Quaternion::Euler(eulerDegrees);
  // Multiplying on the right turns about the transform's own axes, on the left about the world's.
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * turn);
  else
    SetRotation(turn * rotation());
}

// The position swings around the point and the transform turns by the same angle: 180 degrees
// about the y axis through the origin takes (1, 0, 0) to (-1, 0, 0).
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  SetPosition(point + turn * (position() - point));
  SetRotation(turn * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  const Vector3 direction = worldPoint - position();
  // At the target itself there is no direction to face, so the rotation is kept.
  if (direction.sqrMagnitude() == 0.f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  // Scale, then rotate, then move, repeated by each ancestor. Unrotated at (5, 0, 0) with scale 2,
  // local (1, 0, 0) becomes (7, 0, 0).
  const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  // Undoes TransformPoint from the root downwards: the ancestors' steps first, then this
  // transform's own in reverse order.
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return Vector3::Scale(InverseScale(localScale_), Quaternion::Inverse(localRotation_) * (inParent - localPosition_));
}

Vector3 Transform::TransformDirection(const Vector3& local) const { return rotation() * local; }

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
  return Quaternion::Inverse(rotation()) * world;
}

// Like TransformPoint but without the positions; unlike TransformDirection, scale changes the
// length.
Vector3 Transform::TransformVector(const Vector3& local) const {
  const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, local);
  return parent_ ? parent_->TransformVector(inParent) : inParent;
}

Matrix4x4 Transform::localToWorldMatrix() const {
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

uint64_t Transform::poseVersion() const {
  uint64_t newest = poseVersion_;
  for (const Transform* t = parent_; t; t = t->parent_) newest = std::max(newest, t->poseVersion_);
  return newest;
}

void Transform::BumpPoseVersion() {
  // One counter serves all transforms, so stamps from different transforms can be compared and the
  // largest marks the latest write.
  static uint64_t lastStamp = 0;
  poseVersion_ = ++lastStamp;
  if (watchedBelow_ > 0) NotifyWatchers();
}

void Transform::NotifyWatchers() {
  for (Watcher* w : watchers_) w->PoseChanged();
  for (Transform* child : children_)
    if (child->watchedBelow_ > 0) child->NotifyWatchers();
}

void Transform::LayerChanged() {
  for (Watcher* w : watchers_) w->PoseChanged();
}

void Transform::AddWatcher(Watcher* watcher) {
  watchers_.push_back(watcher);
  AddWatchedBelow(1);
}

// Removes one registration: a watcher added twice has to be removed twice. An unknown watcher must
// leave the counts alone.
void Transform::RemoveWatcher(Watcher* watcher) {
  const auto it = std::find(watchers_.begin(), watchers_.end(), watcher);
  if (it == watchers_.end()) return;
  watchers_.erase(it);
  AddWatchedBelow(-1);
}

void Transform::AddWatchedBelow(int count) {
  if (count == 0) return;
  for (Transform* t = this; t; t = t->parent_) t->watchedBelow_ += count;
}

}  // namespace hs
