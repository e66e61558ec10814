#include "platform/runtime/Scene.h"

#include <algorithm>
#include <iterator>

#include "platform/runtime/Log.h"
#include "platform/runtime/SceneImpl.h"
#include "platform/runtime/SceneLifecycle.h"

namespace hs {
namespace {

// An object created from OnDestroy while a scene unloads is destroyed in a further round; a
// callback that keeps creating objects cannot hold the unload up for ever.
constexpr int kMaxUnloadRounds = 16;

bool Findable(const GameObject& g) { return g.isAlive() && g.activeInHierarchy(); }

}  // namespace

Scene::Scene(std::string name, int buildIndex)
    : name_(std::move(name)), buildIndex_(buildIndex), impl_(std::make_unique<Impl>()) {}

Scene::~Scene() { objects_.clear(); }

GameObject* Scene::CreateGameObject(const std::string& name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>());
  GameObject* g = objects_.back().get();
  g->name_ = name;
  g->scene_ = this;
  auto transform = std::make_unique<Transform>();
  g->transform_ = transform.get();
  g->Attach(std::move(transform), kPhaseNone, kContactNone);
  if (parent) g->transform_->SetParent(parent, false);
  return g;
}

std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> roots;
  for (auto& g : objects_)
    if (g->isAlive() && !g->transform()->parent()) roots.push_back(g.get());
  return roots;
}

GameObject* Scene::Find(const std::string& nameOrPath) const {
  const size_t slash = nameOrPath.find('/');
  if (slash == std::string::npos) {
    for (auto& g : objects_)
      if (g->name() == nameOrPath && Findable(*g)) return g.get();
    return nullptr;
  }
  // A path: its first name is any object ("/A/B": a root object), the rest go down by children.
  const bool rooted = slash == 0;
  const std::string path = rooted ? nameOrPath.substr(1) : nameOrPath;
  const size_t split = path.find('/');
  const std::string head = path.substr(0, split);
  const std::string rest = split == std::string::npos ? "" : path.substr(split + 1);
  for (auto& g : objects_) {
    if (g->name() != head || !g->isAlive() || (rooted && g->transform()->parent())) continue;
    Transform* t = rest.empty() ? g->transform() : g->transform()->Find(rest);
    if (t && Findable(*t->gameObject())) return t->gameObject();
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
  for (auto& g : objects_)
    if (g->CompareTag(tag) && Findable(*g)) return g.get();
  return nullptr;
}

std::vector<GameObject*> Scene::FindObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (auto& g : objects_)
    if (g->CompareTag(tag) && Findable(*g)) out.push_back(g.get());
  return out;
}

void Scene::RunUpdate() { impl_->Run<Impl::kUpdate>(); }
void Scene::RunFixedUpdate() { impl_->Run<Impl::kFixedUpdate>(); }
void Scene::RunLateUpdate() { impl_->Run<Impl::kLateUpdate>(); }

void Scene::FlushPendingStarts() {
  auto& pending = impl_->pendingStarts;
  // A Start may create objects whose Starts join the queue: they run in this flush too.
  for (size_t i = 0; i < pending.size(); ++i) {
    Component* c = pending[i];
    if (!c) continue;
    pending[i] = nullptr;
    Lifecycle::Start(c);
  }
  pending.clear();
}

void Scene::ApplyDestroys() {
  impl_->PromoteDueDestroys();
  auto& queue = impl_->destroys;
  auto& draining = impl_->draining;
  // OnDestroy may destroy more: loop until nothing is left.
  while (!queue.empty()) {
    draining.swap(queue);
    for (auto& d : draining) {
      if (!d.life->alive) continue;
      if (auto* g = dynamic_cast<GameObject*>(d.target))
        Lifecycle::DestroyObject(g);
      else
        Lifecycle::DestroyComponent(static_cast<Component*>(d.target));
    }
    draining.clear();
  }
  if (impl_->deadObjects == 0) return;
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& g) { return !g->isAlive(); });
  impl_->deadObjects = 0;
}

void Scene::Activate() {
  // Awake and OnEnable for every live object first; Starts wait for the first phase (docs/engine.md: Lifecycle).
  // Objects created meanwhile get theirs at once; the snapshot keeps objects that an Awake moves
  // to the kept scene (DontDestroyOnLoad) from shifting the walk.
  impl_->activated = true;
  std::vector<GameObject*> built;
  for (auto& g : objects_) built.push_back(g.get());
  for (GameObject* g : built) {
    if (!g->isAlive() || !g->activeInHierarchy()) continue;
    for (size_t k = 0; k < g->components_.size(); ++k) {
      if (!g->activeInHierarchy()) break;
      Component* c = g->components_[k].get();
      Lifecycle::Awaken(c);
      if (c->isEnabled() && g->activeInHierarchy()) Lifecycle::Enable(c);
    }
  }
}

void Scene::DestroyAll() {
  for (int round = 0; round < kMaxUnloadRounds; ++round) {
    std::vector<GameObject*> roots = rootObjects();
    if (roots.empty()) break;
    for (GameObject* g : roots) Lifecycle::DestroyObject(g);
  }
  if (!rootObjects().empty()) Log::Error("Scene " + name_ + ": objects kept being created while it unloaded");
  impl_->Clear();
  objects_.clear();
  impl_->deadObjects = 0;
}

void Scene::MoveTo(GameObject* root, Scene& other) {
  if (!root || root->scene_ != this || &other == this) return;
  std::vector<GameObject*> subtree{root};
  for (size_t i = 0; i < subtree.size(); ++i)
    for (Transform* child : subtree[i]->transform()->children()) subtree.push_back(child->gameObject());
  for (GameObject* g : subtree) {
    for (auto& c : g->components_) impl_->TransferComponent(c.get(), *other.impl_);
    g->scene_ = &other;
  }
  // Keep the creation order of both scenes: partition on the scene each object now belongs to.
  auto moved = std::stable_partition(objects_.begin(), objects_.end(),
                                     [this](const std::unique_ptr<GameObject>& g) { return g->scene_ == this; });
  std::move(moved, objects_.end(), std::back_inserter(other.objects_));
  objects_.erase(moved, objects_.end());
  impl_->TransferDestroys(&other);
}

}  // namespace hs
