#pragma once
#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class NavMeshAgent;
struct Collision;
}  // namespace hs

namespace hs::game {

// A person hit by one of the player's rides faster than knockSpeed falls over: they lie on their
// back where they were hit for lieTime seconds, then get up and walk on. Slower contacts only
// push the ride back, as a solid person would.
class PedestrianKnockdown : public Behaviour {
  HS_COMPONENT(PedestrianKnockdown)

 public:
  // Metres per second of the ride against the person.
  float knockSpeed = 3.f;
  float lieTime = 4.f;
  bool knockedDown = false;
  // How many times the person was knocked over.
  int knockdowns = 0;

  void OnCollisionEnter(const Collision& collision) override;
  void Update() override;

  void KnockOver();
  void GetUp();

  static void Describe(TypeBuilder<PedestrianKnockdown>& b);

 private:
  NavMeshAgent* Agent() const;

  float lying_ = 0;
  // The heading the person fell with and gets up with.
  float yaw_ = 0;
};

}  // namespace hs::game
