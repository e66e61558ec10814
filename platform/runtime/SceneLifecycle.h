#pragma once
#include "platform/runtime/Scene.h"

namespace hs {

// The callback rules for components and object subtrees (docs/engine.md: Lifecycle, Routines). Every transition is
// guarded by the component's own flags, so a callback that changes state again (disables itself
// in OnEnable, deactivates its object in Awake, ...) leaves everything consistent.
struct Scene::Lifecycle {
  static void Awaken(Component* c);
  // OnEnable, then the component enters its phase lists (or waits for Start).
  static void Enable(Component* c);
  static void Disable(Component* c);
  static void Start(Component* c);

  // A component was added to an object: Awake and OnEnable at once if the object is live (docs/engine.md: Lifecycle).
  static void Attached(Component* c);
  static void EnabledChanged(Component* c);
  // The subtree of `g` became active / inactive in the hierarchy (docs/engine.md: Lifecycle).
  static void Activated(GameObject* g);
  static void Deactivated(GameObject* g);

  // The end-of-frame destruction (docs/engine.md: Lifecycle): children first, OnDisable, OnDestroy, then the memory.
  static void DestroyObject(GameObject* g);
  static void DestroyComponent(Component* c);

 private:
  static bool Live(const GameObject* g);
  static void StopRoutines(Component* c);
  static void Bury(Component* c);
};

}  // namespace hs
