#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"

namespace hs {

// A loaded scene: owns its objects (kept in creation order) and the dense per-phase lists of the
// components that override a phase and are currently active and enabled.
class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }

  GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr);
  // Every live object of the scene in creation order (destroyed ones are gone).
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  std::vector<GameObject*> rootObjects() const;

  // Queries over this scene, in creation order.
  GameObject* Find(const std::string& nameOrPath) const;
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindObjectsWithTag(const std::string& tag) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& obj : objects_) {
      if (obj->isDestroyPending() || (!includeInactive && !obj->activeInHierarchy())) continue;
      for (auto* t : obj->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& obj : objects_) {
      if (obj->isDestroyPending() || (!includeInactive && !obj->activeInHierarchy())) continue;
      if (auto* t = obj->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  // Engine side: the frame phases and the end-of-frame destruction (docs/engine.md: Frame order, Lifecycle).
  void RunUpdate();
  void RunFixedUpdate();
  void RunLateUpdate();
  void FlushPendingStarts();
  void ApplyDestroys();
  // Awake/OnEnable for the objects built so far (docs/engine.md: Lifecycle), used once after a scene builder ran.
  void Activate();
  // Destroys everything (OnDisable, OnDestroy), as unloading does.
  void DestroyAll();
  // Moves an object (and its subtree) from this scene to another (kept across loads).
  void MoveTo(GameObject* root, Scene& other);

 private:
  friend class GameObject;
  friend class Component;
  friend class Object;
  friend class Transform;
  struct Impl;
  struct Lifecycle;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::unique_ptr<Impl> impl_;
};

// Spans every loaded scene: the active one and the scene of objects kept across loads.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false);

}  // namespace hs
