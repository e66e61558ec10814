/*
 * Carries out the changes to a scene object that other parts must hear about, and the searches
 * across loaded scenes. Layer changes are passed to the transform, while activation changes and
 * new components go to Scene::Lifecycle once the object's own fields are up to date. The static
 * searches go through the scenes in the order SceneManager lists them.
 */
#include "platform/runtime/GameObject.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/SceneLifecycle.h"
#include "platform/runtime/SceneManager.h"

namespace hs {

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  Scene* scene = parent ? parent->gameObject()->scene() : SceneManager::GetActiveScene();
  return scene->CreateGameObject(name, parent);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("SetLayer on " + name_ + ": layer " + std::to_string(layer) + " is outside 0..31");
    return;
  }
  layer_ = layer;
  if (transform_) transform_->LayerChanged();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flag changes, since notification depends on the whole parent chain: under an
  // inactive parent both readings are false, so only the flag changes and no callbacks run.
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  if (wasActive == activeInHierarchy() || !isAlive()) return;
  if (active)
    Scene::Lifecycle::Activated(this);
  else
    Scene::Lifecycle::Deactivated(this);
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* g = this; g; g = g->transform_->parent() ? g->transform_->parent()->gameObject() : nullptr)
    if (!g->activeSelf_) return false;
  return true;
}

void GameObject::Attach(std::unique_ptr<Component> component, PhaseMask phases, ContactMask contacts) {
  Component* c = component.get();
  c->gameObject_ = this;
  c->phases_ = phases;
  c->contacts_ = contacts;
  contacts_ |= contacts;
  components_.push_back(std::move(component));
  ++componentsVersion_;
  // Comes last because Awake may run inside this call and must already find the component in the
  // list, with its owner and masks set.
  Scene::Lifecycle::Attached(c);
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
  for (Scene* s : SceneManager::loadedScenes())
    if (GameObject* g = s->Find(nameOrPath)) return g;
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (Scene* s : SceneManager::loadedScenes())
    if (GameObject* g = s->FindWithTag(tag)) return g;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (Scene* s : SceneManager::loadedScenes())
    for (GameObject* g : s->FindObjectsWithTag(tag)) out.push_back(g);
  return out;
}

}  // namespace hs
