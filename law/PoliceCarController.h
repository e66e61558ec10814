#pragma once
#include <string>
#include <vector>

#include "base/GameNamespace.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class AudioSource;
class NavMeshAgent;
class Rigidbody;
}  // namespace hs

namespace hs::game {

// A police car: parked at its start until the rule detection sends it, then chasing the player
// over the navigation mesh with its siren, held while the player hides, and catching the player
// on contact (a ride only when slow, on foot always). The reset parks it at its start again.
class PoliceCarController : public Behaviour {
  HS_COMPONENT(PoliceCarController)

 public:
  using PoliceCaughtEvent = void(const std::string& reason, bool offRoadStatus, bool policeCaughtStatus,
                                 bool timiLimitStatus);
  // A ride touching the car slower than this (units per second) is caught.
  static constexpr float kCatchSpeed = 10.f;
  // Sirens started between two resets, counted from 0: at most four.
  static constexpr int kMaxSirenCount = 3;

  Ref<AudioSource> aSource;
  Vector3 initPosition;
  Vector3 initRotation;
  // Sent after the player; set by the rule detection, cleared by a reset.
  bool isRuning = false;
  // Wheel spin, degrees per second.
  float spinSpeed = 400;
  Ref<NavMeshAgent> agent;
  // This car has started its siren in the current chase.
  bool isSoundEnebled = false;
  // This car has caught the player since the last reset.
  bool isResetCalled = false;
  Ref<Rigidbody> rbPolice;
  std::vector<Ref<GameObject>> wheels;

  // Raised when a police car catches the player.
  static inline Event<PoliceCaughtEvent> OnPoliceCaught;
  // What the police chase: whatever the player currently moves with.
  static inline Ref<Transform> playerTrans;
  // Cars that have started their siren since the last reset.
  static inline int policeCarCount = 0;
  // Set by a catch, cleared when the game controller restarts a mission.
  static inline bool isMissionAborted = false;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;
  void OnCollisionEnter(const Collision& collision) override;

  void PlaySound();
  void StopSound();
  void OnPoliceCarReset();

  static void Describe(TypeBuilder<PoliceCarController>& b);

 private:
  void SpinWheels();
  void Park();
  // An AI car stands right ahead of the chasing car.
  bool HeldByTraffic() const;
  bool CanCatch() const;
  void Caught();

  // Seconds this chase has waited behind traffic in a row.
  float trafficWait_ = 0;
};

}  // namespace hs::game
