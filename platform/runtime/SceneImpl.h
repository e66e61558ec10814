#pragma once
#include <memory>
#include <vector>

#include "platform/runtime/Scene.h"

namespace hs {

// The per-scene bookkeeping behind Scene: the dense phase lists, the Starts still owed and the
// destructions waiting for the end of the frame.
struct Scene::Impl {
  enum Phase { kUpdate, kFixedUpdate, kLateUpdate, kPhaseCount };

  // Components that override the phase and are active, enabled and started. Removal nulls the
  // slot (safe while the list is being walked); the holes are squeezed out after the walk.
  struct PhaseList {
    std::vector<Component*> items;
    size_t holes = 0;
    bool iterating = false;
  };
  struct PendingDestroy {
    Object* target = nullptr;
    std::shared_ptr<Lifeline> life;
    double due = 0;  // on the routine scheduler's scaled clock, for delayed ones
  };

  static Scene* SceneOf(const Object* o);
  static Impl& Of(const Component* c);

  void AddToPhases(Component* c);
  void RemoveFromPhases(Component* c);
  void QueueStart(Component* c);
  void DropStart(Component* c);
  void QueueDestroy(Object* target, float delay);
  // Moves the delayed destructions whose time has come to the end-of-frame queue.
  void PromoteDueDestroys();
  void Compact(Phase p);
  void Clear();
  // Moving objects between scenes: a component keeps its lists and its owed Start, pending
  // destructions follow their objects.
  void TransferComponent(Component* c, Impl& to);
  void TransferDestroys(Scene* to);

  // Calls the phase on every listed component. Components added during the walk wait for the
  // next one; the list may grow (and reallocate) under us, so it is indexed, never iterated.
  template <Phase P>
  void Run() {
    PhaseList& list = phases[P];
    if (list.holes) Compact(P);
    list.iterating = true;
    const size_t n = list.items.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = list.items[i];
      if (!c) continue;
      if constexpr (P == kUpdate)
        c->Update();
      else if constexpr (P == kFixedUpdate)
        c->FixedUpdate();
      else
        c->LateUpdate();
    }
    list.iterating = false;
    if (list.holes) Compact(P);
  }

  PhaseList phases[kPhaseCount];
  std::vector<Component*> pendingStarts;
  std::vector<PendingDestroy> destroys;
  std::vector<PendingDestroy> delayed;
  std::vector<PendingDestroy> draining;
  size_t deadObjects = 0;  // destroyed objects still to be erased from objects_
  bool activated = false;  // false while a builder fills the scene: callbacks wait for Activate
};

}  // namespace hs
