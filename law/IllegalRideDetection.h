#pragma once
#include <array>
#include <string>
#include <vector>

#include "base/GameNamespace.h"
#include "law/RoadType.h"
#include "platform/math/Vector3.h"
#include "platform/physics/WheelHit.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class ProgressBar;
class WheelCollider;
}  // namespace hs

namespace hs::game {

// Rides with the player on a bike or skateboard: samples the ground under one wheel every physics
// step, times riding off the road (failing the delivery at the limit) and against the lawful
// direction (a violation at the limit), counts violations as the wanted level and sends police
// cars of the road's category after the player.
class IllegalRideDetection : public Behaviour {
  HS_COMPONENT(IllegalRideDetection)

 public:
  using OffRoadMissionFailedEvent = void(const std::string& reason, bool offRoadStatus, bool policeCaughtStatus,
                                         bool timiLimitStatus);
  static constexpr int kCategories = 6;
  // What the last counted violation was, for the player: a red-light report or the wrong-way timer.
  static constexpr const char* kRedLight = "Red light";
  static constexpr const char* kWrongWay = "Wrong way";

  // The wheel whose ground contact is sampled; handed over by the ride when it starts.
  Ref<WheelCollider> wheelCol;
  bool isColliderAssinged = false;
  Ref<ProgressBar> OffRoadPb;
  Ref<ProgressBar> WrongWayDrivingPb;
  // The wheel's latest ground contact.
  WheelHit hit;
  // Reference objects whose right axes give the lawful directions.
  Ref<Transform> cat1Col;
  Ref<Transform> cat2Col;
  Ref<Transform> cat3Col;
  Ref<Transform> cat4Col;
  bool isRoutineRuning = false;
  bool isRoutineWrongRoadNegRuning = false;
  bool isWrongDriving = false;
  bool wrongRoadNotFinned = true;
  // Where the ride was at the last counted violation.
  Vector3 vechiclePosition;
  // Accumulated wrong-way seconds.
  float time = 0;
  // Accumulated off-road seconds; only a reset clears it.
  int i = 0;
  RoutineHandle offRoadProg;
  RoutineHandle wrongWayNegProg;

  // Raised once when the off-road limit is reached.
  static inline Event<OffRoadMissionFailedEvent> OnOffRoadMissionFailed;
  // Raised after every increase of the wanted level.
  static inline Event<void(Object*, const EventArgs&)> OnTrafficCounterIncrement;
  // The wanted level, 0 to 3.
  static inline int trafficCounter = 0;
  // Off-road checking is armed.
  static inline bool offRoadNotFinned = true;
  // The ground layer under the sampled wheel at the last step with contact.
  static inline int roadTypeNum = 0;
  // kRedLight or kWrongWay after a counted violation; empty after a reset.
  static inline std::string lastViolation;
  // The police cars of each road category, found by tag at creation.
  static inline std::vector<Ref<GameObject>> cat1PoliceCar;
  static inline std::vector<Ref<GameObject>> cat2PoliceCar;
  static inline std::vector<Ref<GameObject>> cat3PoliceCar;
  static inline std::vector<Ref<GameObject>> cat4PoliceCar;
  static inline std::vector<Ref<GameObject>> cat5PoliceCar;
  static inline std::vector<Ref<GameObject>> cat6PoliceCar;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  // Clears the wanted level.
  static void TrafficCounterDecrement();
  // Sends the nearer of the first two police cars of a road layer (both if one already chases).
  void PoliceChasing(int roadType);
  // Sends every police car of every category.
  void PoliceChasingAllCar();
  // Counts a violation: a red-light report or the end of the wrong-way timer.
  void OnTrafficViolated(Object* sender, const EventArgs& e);
  void OnIllegalRideDetectionReseted();
  // Whether heading `forward` goes against the lawful direction `lawful`.
  static bool DotProduct(const Vector3& forward, const Vector3& lawful);
  // The lawful direction of a road layer 11..16 from the reference objects; zero for any other.
  Vector3 LawfulDirection(int layer) const;
  // The police cars of a road layer 11..16, or null.
  static std::vector<Ref<GameObject>>* PoliceCars(int roadType);

  static void Describe(TypeBuilder<IllegalRideDetection>& b);

 private:
  void PoliceCarInitializer();
  void OffRoadCheck(const GameObject& surface);
  void WrongWayCheck(const GameObject& surface);
  void WrongWayDrivingProgess();
  void DistanceMeasure(GameObject* a, GameObject* b);
  void StopWrongWayRecovery();
  Routine OffRoadProgress();
  Routine WrongWayNegativeProgress();
  static bool Delivering();

  bool reportedMissingWheel_ = false;
  // Set while the wrong-way timer counts its violation; any other count is a red-light report.
  bool countingWrongWay_ = false;
};

}  // namespace hs::game
