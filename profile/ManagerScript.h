#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// The high-score trio's points counter: counts points and, on restart, reports them to the
// leaderboard and keeps a new high score in the cloud.
class ManagerScript : public Behaviour {
  HS_COMPONENT(ManagerScript)

 public:
  // The current points.
  static inline int Counter = 0;

  // Set at scene start.
  static Ref<ManagerScript> Instance() { return instance_; }

  // Needs UIScript started first: it shows the high score at once.
  void Start() override;

  void IncrementCounter();
  void RestartGame();

  static void Describe(TypeBuilder<ManagerScript>& b);

 private:
  static inline Ref<ManagerScript> instance_;
};

}  // namespace hs::game
