#pragma once
#include <string>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Component.h"

namespace hs {

enum class Space { World, Self };

// Placement in the hierarchy: local position, rotation and scale relative to the parent.
// World values are derived from the parent chain on each read.
class Transform final : public Component {
  HS_COMPONENT(Transform)

 public:
  // Told of every write to a transform it watches or to one of that transform's ancestors (a
  // move, a new scale or parent), and of a new layer on the watched transform's object, so that
  // an engine system needs to look only at what changed instead of at everything it holds.
  class Watcher {
   public:
    virtual void PoseChanged() = 0;
    // The transform is destroyed while still watched; it must not be touched any more.
    virtual void TransformGone() = 0;

   protected:
    ~Watcher() = default;
  };

  ~Transform() override;

  Vector3 position() const;
  void SetPosition(const Vector3& world);
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& local);

  Quaternion rotation() const;
  void SetRotation(const Quaternion& world);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& local);

  // Euler angles read back in [0, 360) on each axis.
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);

  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& scale);
  Vector3 lossyScale() const;

  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;
  // Turns the transform so that its forward axis points along `direction`.
  void SetForward(const Vector3& direction);

  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Finds a descendant by name, or by a path of names separated by '/'.
  Transform* Find(const std::string& nameOrPath) const;
  bool IsChildOf(const Transform* ancestor) const;
  int GetSiblingIndex() const;

  void Translate(const Vector3& delta, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up);
  void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up);

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const;
  Vector3 InverseTransformDirection(const Vector3& world) const;
  Vector3 TransformVector(const Vector3& local) const;
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;

  // Grows on every write to this transform or an ancestor; physics and navigation compare it
  // with the value they last saw to notice teleports. A write stamps only the written transform
  // (with a value above every stamp so far) and a read takes the newest stamp up the parent
  // chain, so moving an object with many parts costs the same as moving one without.
  uint64_t poseVersion() const;

  // A watcher is told until it is removed; the callbacks must not add or remove watchers.
  void AddWatcher(Watcher* watcher);
  void RemoveWatcher(Watcher* watcher);

 private:
  friend class GameObject;
  void BumpPoseVersion();
  void NotifyWatchers();
  // The owning object's layer changed: only this transform's own watchers are told.
  void LayerChanged();
  void AddWatchedBelow(int count);
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t poseVersion_ = 0;
  std::vector<Watcher*> watchers_;
  // Watchers on this transform and its descendants: writes look into a subtree only if it has any.
  int watchedBelow_ = 0;
};

}  // namespace hs
