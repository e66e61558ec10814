#pragma once
// Private to hs_physics.
#include <memory>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/physics/internal/ContactTracker.h"

namespace hs {

class Component;
class GameObject;

// Delivers contact events to every component that overrides their callback, on both sides (the collider's object and, when it
// differs, its body's object), disabled components included (docs/engine.md: Rigid bodies and contacts). Before each
// call it checks again that the pair is still tracked and the receiving object still active, because any callback may
// deactivate or destroy either side.
class ContactDispatcher {
 public:
  void Deliver(const std::vector<ContactEvent>& events, ContactTracker& tracker);
  // An exit because `leaving` left the world: its own side hears it only while its object is
  // still active and not being destroyed (a collider switched off on a live object).
  void DeliverExit(const ContactEvent& exit, const Collider* leaving, ContactTracker& tracker);

 private:
  void DeliverOne(const ContactEvent& e, ContactTracker& tracker, const Collider* leaving);
  void DeliverSide(const ContactEvent& e, bool sideA, ContactTracker& tracker, const Collider* leaving);
  bool CallAll(GameObject* receiver, const ContactEvent& e, bool sideA, ContactTracker& tracker);
  void Call(Component* c, const ContactEvent& e, bool sideA);
  Collision& FillCollision(const ContactEvent& e, bool sideA);

  // One scratch Collision per nesting level: a callback may trigger further deliveries while its
  // own Collision is still in use.
  std::vector<std::unique_ptr<Collision>> scratch_;
  size_t depth_ = 0;
};

}  // namespace hs
