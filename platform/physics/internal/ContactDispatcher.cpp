/*
 * Turns contact events into component callbacks. Each event passes from DeliverOne to DeliverSide
 * for a and then b, and from there to CallAll for the collider's object and its body's object.
 * Callbacks may end the pair midway, so the tracker is asked again between calls and the rest of
 * the round is dropped once the pair is gone. Collision callbacks share scratch objects indexed by
 * depth_, which must rise and fall around each call.
 */
#include "platform/physics/internal/ContactDispatcher.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"

namespace hs {
namespace {

bool Receives(const GameObject* g) { return g && g->isAlive() && g->activeInHierarchy(); }

// An exiting pair has already been dropped from the tracker, so its exit is delivered without
// asking.
bool StillCurrent(const ContactEvent& e, const ContactTracker& tracker) {
  return e.phase == ContactPhase::Exit || tracker.IsTracked(e.key);
}

// The callback an event calls, as a contact bit: triggers first, in phase order.
ContactMask CallbackOf(const ContactEvent& e) {
  // Relies on the enum order Enter, Stay, Exit: a trigger Exit is bit 2, a collision Stay bit 4.
  const int first = e.kind == ContactKind::Trigger ? 0 : 3;
  return static_cast<ContactMask>(1u << (first + static_cast<int>(e.phase)));
}

}  // namespace

void ContactDispatcher::Deliver(const std::vector<ContactEvent>& events, ContactTracker& tracker) {
  // The loop walks the list directly, so callbacks must not cause it to be changed. The null
  // leaving collider matches neither side.
  for (const ContactEvent& e : events) DeliverOne(e, tracker, nullptr);
}

void ContactDispatcher::DeliverExit(const ContactEvent& exit, const Collider* leaving, ContactTracker& tracker) {
  DeliverOne(exit, tracker, leaving);
}

void ContactDispatcher::DeliverOne(const ContactEvent& e, ContactTracker& tracker, const Collider* leaving) {
  if (!StillCurrent(e, tracker)) return;
  // Marked before any callback runs, so a collider that leaves the world during its own Enter
  // still gets an exit.
  if (e.phase == ContactPhase::Enter) tracker.MarkEntered(e.key);
  DeliverSide(e, true, tracker, leaving);
  DeliverSide(e, false, tracker, leaving);
}

void ContactDispatcher::DeliverSide(const ContactEvent& e, bool sideA, ContactTracker& tracker,
                                    const Collider* leaving) {
  const Collider* self = sideA ? e.a : e.b;
  if (self == leaving && (!Receives(self->gameObject()) || self->gameObject()->isDestroyPending())) return;
  // Both receivers are settled before the first call, since a callback may change which body the
  // collider belongs to.
  GameObject* own = self->gameObject();
  Rigidbody* body = self->attachedRigidbody();
  GameObject* bodyObject = body && body->gameObject() != own ? body->gameObject() : nullptr;
  if (!CallAll(own, e, sideA, tracker)) return;
  if (bodyObject) CallAll(bodyObject, e, sideA, tracker);
}

// Returns false once the pair is gone, which also skips the body's object. An inactive receiver
// returns true, because the other object may still want the event.
bool ContactDispatcher::CallAll(GameObject* receiver, const ContactEvent& e, bool sideA, ContactTracker& tracker) {
  const ContactMask callback = CallbackOf(e);
  if (!receiver->handlesContacts(callback)) return true;
  // Indexed: a callback may add components to the receiver.
  for (size_t i = 0; i < receiver->components().size(); ++i) {
    Component* c = receiver->components()[i].get();
    if (!c->handlesContacts(callback)) continue;
    // Asked before each call, as the previous component's callback may have ended the pair.
    if (!StillCurrent(e, tracker)) return false;
    if (!Receives(receiver)) return true;
    if (c->isAlive()) Call(c, e, sideA);
  }
  return StillCurrent(e, tracker);
}

void ContactDispatcher::Call(Component* c, const ContactEvent& e, bool sideA) {
  Collider* other = sideA ? e.b : e.a;
  if (e.kind == ContactKind::Trigger) {
    switch (e.phase) {
      case ContactPhase::Enter:
        return c->OnTriggerEnter(other);
      case ContactPhase::Stay:
        return c->OnTriggerStay(other);
      case ContactPhase::Exit:
        return c->OnTriggerExit(other);
    }
  }
  Collision& collision = FillCollision(e, sideA);
  // Raised after filling, so a delivery nested in the callback fills the next scratch object and
  // leaves this one intact.
  ++depth_;
  switch (e.phase) {
    case ContactPhase::Enter:
      c->OnCollisionEnter(collision);
      break;
    case ContactPhase::Stay:
      c->OnCollisionStay(collision);
      break;
    case ContactPhase::Exit:
      c->OnCollisionExit(collision);
      break;
  }
  --depth_;
}

// The result is reused by the next delivery at the same depth, so a callback must copy what it
// wants to keep.
Collision& ContactDispatcher::FillCollision(const ContactEvent& e, bool sideA) {
  // Depth grows by one at a time, so one new entry is enough. Entries are held by pointer, so
  // growing the list does not move a Collision an outer callback is using.
  if (scratch_.size() <= depth_) {
    scratch_.push_back(std::make_unique<Collision>());
    scratch_.back()->contacts.reserve(ContactEvent::kMaxSamples);
  }
  Collision& c = *scratch_[depth_];
  Collider* self = sideA ? e.a : e.b;
  Collider* other = sideA ? e.b : e.a;
  c.collider = other;
  c.rigidbody = other->attachedRigidbody();
  c.gameObject = other->gameObject();
  c.transform = c.rigidbody ? c.rigidbody->transform() : other->transform();
  // The other side's velocity minus the receiver's: with A at 3 and B at 1, A is told -2 and B is
  // told 2.
  c.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
  c.contacts.clear();
  for (int i = 0; i < e.sampleCount; ++i) {
    const ContactSample& s = e.samples[i];
    // Samples store the normal from b towards a; flipping it for b makes it point towards the
    // receiver on both sides.
    c.contacts.push_back({s.point, sideA ? s.normal : -s.normal, self, other, s.separation});
  }
  return c;
}

}  // namespace hs
