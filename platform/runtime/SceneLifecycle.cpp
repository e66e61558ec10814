#include "platform/runtime/SceneLifecycle.h"

#include <algorithm>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/SceneImpl.h"

namespace hs {

bool Scene::Lifecycle::Live(const GameObject* g) { return g->scene_->impl_->activated && g->activeInHierarchy(); }

void Scene::Lifecycle::Awaken(Component* c) {
  if (c->awakened_) return;
  c->awakened_ = true;
  c->Awake();
}

void Scene::Lifecycle::Enable(Component* c) {
  if (c->enableNotified_) return;
  c->enableNotified_ = true;
  c->OnEnable();
  if (!c->enableNotified_) return;  // OnEnable switched it off again
  Impl& impl = Impl::Of(c);
  if (c->started_)
    impl.AddToPhases(c);
  else
    impl.QueueStart(c);
}

void Scene::Lifecycle::Disable(Component* c) {
  if (!c->enableNotified_) return;
  c->enableNotified_ = false;
  Impl::Of(c).RemoveFromPhases(c);
  c->OnDisable();
}

void Scene::Lifecycle::Start(Component* c) {
  c->startQueued_ = false;
  // Start runs once, and only while enabled; a component switched off meanwhile is queued again
  // by its next OnEnable.
  if (c->started_ || !c->enableNotified_) return;
  c->started_ = true;
  c->Start();
  if (c->enableNotified_) Impl::Of(c).AddToPhases(c);
}

void Scene::Lifecycle::Attached(Component* c) {
  GameObject* g = c->gameObject_;
  if (!Live(g)) return;
  Awaken(c);
  if (c->enabled_ && Live(g)) Enable(c);
}

void Scene::Lifecycle::EnabledChanged(Component* c) {
  if (!Live(c->gameObject_)) return;
  if (!c->enabled_) return Disable(c);
  Awaken(c);
  Enable(c);
}

void Scene::Lifecycle::Activated(GameObject* g) {
  // Indexed walks: callbacks may add components or children as we go.
  for (size_t i = 0; i < g->components_.size(); ++i) {
    if (!Live(g)) return;  // a callback switched the object off again
    Component* c = g->components_[i].get();
    Awaken(c);
    if (c->enabled_ && Live(g)) Enable(c);
  }
  const auto& children = g->transform_->children();
  for (size_t i = 0; i < children.size(); ++i) {
    GameObject* child = children[i]->gameObject();
    if (child->activeSelf_ && Live(g)) Activated(child);
  }
}

void Scene::Lifecycle::Deactivated(GameObject* g) {
  for (size_t i = 0; i < g->components_.size(); ++i) {
    if (g->activeInHierarchy()) return;  // a callback switched the object on again
    Component* c = g->components_[i].get();
    Disable(c);
    // Its OnDisable may have switched the object on again; the routines its OnEnable then
    // started belong to the active object and keep running.
    if (!g->activeInHierarchy()) StopRoutines(c);
  }
  const auto& children = g->transform_->children();
  for (size_t i = 0; i < children.size(); ++i) {
    GameObject* child = children[i]->gameObject();
    if (child->activeSelf_ && !g->activeInHierarchy()) Deactivated(child);
  }
}

void Scene::Lifecycle::StopRoutines(Component* c) {
  if (auto* b = dynamic_cast<Behaviour*>(c)) b->StopAllRoutines();
}

void Scene::Lifecycle::DestroyObject(GameObject* g) {
  if (!g->isAlive()) return;
  Transform* t = g->transform_;
  // Each child detaches itself from `t` once destroyed.
  while (!t->children().empty()) {
    Transform* child = t->children().front();
    if (child->gameObject()->isAlive())
      DestroyObject(child->gameObject());
    else
      child->SetParent(nullptr, false);
  }
  for (size_t i = 0; i < g->components_.size(); ++i) {
    Disable(g->components_[i].get());
    StopRoutines(g->components_[i].get());
  }
  for (size_t i = 0; i < g->components_.size(); ++i) {
    Component* c = g->components_[i].get();
    if (c->awakened_) c->OnDestroy();
  }
  for (auto& c : g->components_) Bury(c.get());
  // Dead first, so that leaving the parent runs no activation callbacks.
  g->MarkDead();
  t->SetParent(nullptr, false);
  ++g->scene_->impl_->deadObjects;
}

void Scene::Lifecycle::DestroyComponent(Component* c) {
  if (!c->isAlive()) return;
  Disable(c);
  StopRoutines(c);
  if (c->awakened_) c->OnDestroy();
  Bury(c);
  GameObject* g = c->gameObject_;
  std::erase_if(g->components_, [c](const std::unique_ptr<Component>& owned) { return owned.get() == c; });
  ++g->componentsVersion_;
}

void Scene::Lifecycle::Bury(Component* c) {
  Impl& impl = Impl::Of(c);
  impl.RemoveFromPhases(c);
  impl.DropStart(c);
  StopRoutines(c);  // a routine started from OnDisable or OnDestroy
  c->MarkDead();
}

}  // namespace hs
