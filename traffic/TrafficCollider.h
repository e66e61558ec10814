#pragma once
#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Collider;
}  // namespace hs

namespace hs::game {

// A stop-line trigger before a junction, tied by its tag ("Cat1Col".."Cat4Col") to a light
// category. It reports the ride crossing on red during a delivery, once per red phase, and holds
// AI cars while the category is red, letting them pull away with a rising speed cap after.
class TrafficCollider : public Behaviour {
  HS_COMPONENT(TrafficCollider)

 public:
  // The trigger's category; at most one is true.
  bool cat1Collider = false;
  bool cat2Collider = false;
  bool cat3Collider = false;
  bool cat4Collider = false;

  // Raised at most once per trigger and red phase; the sender is the reporting trigger.
  static inline Event<void(Object* sender, const EventArgs& e)> OnTrafficViolation;

  void Start() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerStay(Collider* other) override;

  // Classifies the trigger by its tag.
  void ColliderTypeDefiner();
  // The red-light check for the player's ride.
  void RulesBreakeDetector();
  // Stops an AI car on red, or starts it again once the category is no longer red.
  void AICarStartStop(Collider* col);
  // Driving on at cap 0 for a second, then the cap rises one step a frame.
  Routine StartAIVehicle(Collider* col);

  // The trigger's category 1..4, or 0 without one.
  int category() const;

  static void Describe(TypeBuilder<TrafficCollider>& b);

 private:
  void OnContact(Collider* other);
};

}  // namespace hs::game
