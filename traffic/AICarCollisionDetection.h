#pragma once
#include <string>

#include "base/GameNamespace.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class CarAIControl;
class CarController;
class Collider;
class Rigidbody;
}  // namespace hs

namespace hs::game {

// An AI car's sensor: a trigger on the car that holds the car while the player, a ride or another
// AI car is in it and lets it pull away when one leaves; every timeLimit seconds it checks whether
// the car is stuck (driving, not held, not moving) and puts it back at its start if so, unless
// another car or ride stands on that spot. A car that has stood for a whole light cycle, free to
// drive for a while of it, is put back too.
class AICarCollisionDetection : public Behaviour {
  HS_COMPONENT(AICarCollisionDetection)

 public:
  // The AI car: car controller, AI driver, route follower and body.
  Ref<GameObject> car;
  Ref<CarController> carController;
  Ref<CarAIControl> carAIControl;
  Ref<Rigidbody> rb;
  Vector3 initPosition;
  Quaternion initRotation;
  // The car's speed at the last check, truncated.
  int distance = 0;
  // Seconds since the last check, and the check interval.
  float time = 0;
  float timeLimit = 10;
  // Seconds the car has stood within a metre of one spot, and how many of them it was free to drive.
  float stillTime = 0;
  float freeStillTime = 0;
  // How many times the car was put back at its start; where it stood the last time, and whether
  // the standstill over a cycle (rather than the periodic check) found it.
  int returns = 0;
  Vector3 stuckAt;
  bool returnedJammed = false;
  // The object found against the car's nose then, if any.
  std::string stuckBy;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

  void StopAIVehicles();
  Routine StartAIVehicles();
  // Returns a stuck car to its start and restarts its route, once no other body stands there.
  void CheckPosition();
  bool StartIsClear() const;
  void ReturnToStart(bool jammed);
  std::string InFront() const;

  static void Describe(TypeBuilder<AICarCollisionDetection>& b);

 private:
  static bool Blocks(const Collider* other);
  void WatchStandstill();
  // Driving and not held: neither a red stop line nor anything in the sensor.
  bool Free() const;

  Vector3 stillAt_;
  // Game time when the start-up routine last began.
  double startedAt_ = -1e9;
};

}  // namespace hs::game
