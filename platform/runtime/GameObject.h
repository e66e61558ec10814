#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Transform.h"

namespace hs {

class Scene;

// A scene object: a name, tag, layer, active flag, a transform and components.
class GameObject final : public Object {
 public:
  // Creates an object in the active scene (or under `parent`, in the parent's scene).
  static GameObject* Create(const std::string& name, Transform* parent = nullptr);

  const std::string& name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  std::string objectName() const override { return name_; }
  const std::string& tag() const { return tag_; }
  void SetTag(const std::string& tag) { tag_ = tag; }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  // Changes activeSelf; enabling/disabling callbacks run for the subtree whose
  // activeInHierarchy changes.
  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;

  // Creates the component; Awake and OnEnable run at once when the object is active (docs/engine.md: Lifecycle).
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), PhasesOf<T>(), ContactsOf<T>());
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyPending()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyPending()) out.push_back(t);
    return out;
  }
  // Calls `visit` with each live T among the components there are when it starts, in order,
  // without building a list; `visit` may add components, which it does not reach.
  template <class T, class Visit>
  void ForEachComponent(Visit&& visit) const {
    for (size_t i = 0, count = components_.size(); i < count && i < components_.size(); ++i)
      if (auto* t = dynamic_cast<T*>(components_[i].get()); t && !components_[i]->isDestroyPending()) visit(t);
  }
  // Depth first, this object first; inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->transform_->parent() ? g->transform_->parent()->gameObject() : nullptr)
      if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Changes whenever a component is added or removed: a cache of this object's components is
  // current while the version it was taken at still is.
  uint32_t componentsVersion() const { return componentsVersion_; }
  // Whether any component ever attached here overrides one of these contact callbacks: contact
  // delivery passes over an object without them.
  bool handlesContacts(ContactMask which) const { return (contacts_ & which) != 0; }

  // Queries over the active scene (and the objects kept across loads), in creation order.
  static GameObject* Find(const std::string& nameOrPath);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

 private:
  friend class Scene;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children()) child->gameObject()->CollectInChildren(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> component, PhaseMask phases, ContactMask contacts);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  uint32_t componentsVersion_ = 0;
  ContactMask contacts_ = kContactNone;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace hs
