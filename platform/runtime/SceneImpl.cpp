/*
 * Keeps a scene's phase lists, owed Starts and pending destructions consistent while callbacks
 * change them. A component remembers its slot in each phase list, so it leaves by nulling that
 * slot, and compaction renumbers the rest once no walk is running. Delayed destructions wait on
 * the routine scheduler's scaled clock, then join the queue that ApplyDestroys drains.
 */
#include "platform/runtime/SceneImpl.h"

#include <algorithm>

#include "platform/runtime/RoutineScheduler.h"

namespace hs {
namespace {

// Indexed by Phase, so the order must match that enum.
constexpr PhaseMask kPhaseBit[] = {kPhaseUpdate, kPhaseFixedUpdate, kPhaseLateUpdate};

}  // namespace

Scene* Scene::Impl::SceneOf(const Object* o) {
  if (auto* g = dynamic_cast<const GameObject*>(o)) return g->scene();
  auto* c = dynamic_cast<const Component*>(o);
  return c && c->gameObject() ? c->gameObject()->scene() : nullptr;
}

Scene::Impl& Scene::Impl::Of(const Component* c) { return *c->gameObject_->scene_->impl_; }

void Scene::Impl::AddToPhases(Component* c) {
  for (int p = 0; p < kPhaseCount; ++p) {
    // A slot of 0 or more means already listed, so adding twice is harmless.
    if (!(c->phases_ & kPhaseBit[p]) || c->phaseSlot_[p] >= 0) continue;
    c->phaseSlot_[p] = static_cast<int>(phases[p].items.size());
    phases[p].items.push_back(c);
  }
}

void Scene::Impl::RemoveFromPhases(Component* c) {
  for (int p = 0; p < kPhaseCount; ++p) {
    const int slot = c->phaseSlot_[p];
    if (slot < 0) continue;
    phases[p].items[slot] = nullptr;
    ++phases[p].holes;
    c->phaseSlot_[p] = -1;
  }
}

void Scene::Impl::Compact(Phase p) {
  PhaseList& list = phases[p];
  // Shifting items under Run's index would skip components; Run compacts after its walk.
  if (list.iterating) return;
  size_t out = 0;
  for (Component* c : list.items) {
    if (!c) continue;
    // With items {A, null, B}, B moves from slot 2 to 1.
    c->phaseSlot_[p] = static_cast<int>(out);
    list.items[out++] = c;
  }
  list.items.resize(out);
  list.holes = 0;
}

void Scene::Impl::QueueStart(Component* c) {
  if (c->startQueued_ || c->started_) return;
  c->startQueued_ = true;
  pendingStarts.push_back(c);
}

void Scene::Impl::DropStart(Component* c) {
  if (!c->startQueued_) return;
  c->startQueued_ = false;
  // Nulled, not erased, because FlushPendingStarts may be walking this vector by index.
  std::replace(pendingStarts.begin(), pendingStarts.end(), c, static_cast<Component*>(nullptr));
}

void Scene::Impl::QueueDestroy(Object* target, float delay) {
  PendingDestroy d{target, target->lifeline(), 0};
  if (delay > 0) {
    d.due = RoutineScheduler::Main().scaledNow() + delay;
    delayed.push_back(std::move(d));
    return;
  }
  target->destroyPending_ = true;
  destroys.push_back(std::move(d));
}

void Scene::Impl::PromoteDueDestroys() {
  if (delayed.empty()) return;
  // The tolerance absorbs rounding: a due time of 2.0 is met at 1.9999995.
  const double now = RoutineScheduler::Main().scaledNow() + 1e-6;
  std::erase_if(delayed, [&](PendingDestroy& d) {
    if (!d.life->alive) return true;
    if (now < d.due) return false;
    if (!d.target->destroyPending_) {
      d.target->destroyPending_ = true;
      destroys.push_back(d);
    }
    return true;
  });
}

void Scene::Impl::TransferComponent(Component* c, Impl& to) {
  // Read first, since DropStart clears the flag.
  const bool owesStart = c->startQueued_;
  RemoveFromPhases(c);
  DropStart(c);
  if (c->enableNotified_ && c->started_) to.AddToPhases(c);
  if (owesStart) to.QueueStart(c);
}

void Scene::Impl::TransferDestroys(Scene* to) {
  auto transfer = [to](std::vector<PendingDestroy>& from, std::vector<PendingDestroy>& into) {
    std::erase_if(from, [&](PendingDestroy& d) {
      // Relies on MoveTo having already updated scene_; the lifeline is checked before the target
      // is touched.
      if (!d.life->alive || SceneOf(d.target) != to) return false;
      into.push_back(std::move(d));
      return true;
    });
  };
  transfer(destroys, to->impl_->destroys);
  transfer(delayed, to->impl_->delayed);
}

void Scene::Impl::Clear() {
  for (auto& list : phases) list = PhaseList{};
  pendingStarts.clear();
  destroys.clear();
  delayed.clear();
  draining.clear();
}

}  // namespace hs
