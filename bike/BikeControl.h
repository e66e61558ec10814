#pragma once
#include <array>

#include "base/GameNamespace.h"
#include "bike/BikeLights.h"
#include "bike/BikeParticles.h"
#include "bike/BikeSetting.h"
#include "bike/BikeSounds.h"
#include "bike/BikeWheels.h"
#include "bike/WheelComponent.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelHit.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// Where the bike's input comes from.
enum class ControlMode { simple = 1, touch = 2 };

// The player's bike: reads the rider's input, runs the gearbox and the engine-speed model,
// drives and brakes two wheel colliders, runs the nitro boost on the stored charges, keeps the
// body upright and leans and lifts the drawn body. A bike without wheel placements is a plain
// body: it builds no colliders and drives nothing.
class BikeControl : public Behaviour {
  HS_COMPONENT(BikeControl)

 public:
  static constexpr float kSpeedFactor = 2.7f;
  static constexpr std::array<float, 22> kEfficiencyTable{0.6f,  0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f,
                                                          1.0f,  0.95f, 0.8f, 0.7f,  0.6f, 0.5f,  0.45f, 0.4f,
                                                          0.36f, 0.33f, 0.3f, 0.2f,  0.1f, 0.05f};

  // Raised after a stored nitro charge has been taken off the store; the sender is the bike.
  static inline Event<void(Object*, const EventArgs&)> OnNitroUse;
  // The rider has come off the bike.
  static inline bool iscrash = false;
  static inline bool firstTime = false;

  ControlMode controlMode = ControlMode::simple;
  // While set, the rider's input drives the bike.
  bool activeControl = false;
  // While shown, an emptied nitro meter takes no stored charge.
  Ref<GameObject> bikePanel;
  BikeWheels bikeWheels;
  BikeLights bikeLights;
  BikeSounds bikeSounds;
  BikeParticles bikeParticles;
  // Per wheel index, its ground particles, made on first ground contact.
  std::array<Ref<ParticleSystem>, 4> Particle;
  BikeSetting bikeSetting;
  Quaternion SteerRotation;
  bool grounded = true;
  float MotorRotation = 0;
  bool crash = false;
  bool crashRef = false;
  float steer = 0;
  bool brake = false;
  float slip = 0;
  bool Backward = false;
  float steer2 = 0;
  float accel = 0;
  bool shifmotor = false;
  float curTorque = 100;
  float powerShift = 100;
  bool shift = false;
  float flipRotate = 0;
  float speed = 0;
  std::array<float, 22> efficiencyTable = kEfficiencyTable;
  float efficiencyTableStep = 250;
  float shiftDelay = 0;
  float Pitch = 0;
  float PitchDelay = 0;
  float shiftTime = 0;
  int currentGear = 0;
  bool NeutralGear = true;
  float motorRPM = 0;
  float wantedRPM = 0;
  float w_rotate = 0;
  Ref<Rigidbody> myRigidbody;
  bool shifting = false;
  float Wheelie = 0;
  Quaternion deltaRotation1;
  Quaternion deltaRotation2;
  float accelFwd = 0;
  float accelBack = 0;
  float steerAmount = 0;
  // 0 the front wheel, 1 the rear wheel.
  std::array<WheelComponent, 2> wheels;

  // Turns the body upright keeping only its yaw, overriding a turn queued earlier in the frame.
  static void StandUpright(Rigidbody* body);

  // Gear changes, also bound to the on-screen gear buttons of the manual gearbox.
  void ShiftUp();
  void ShiftDown();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  static void Describe(TypeBuilder<BikeControl>& b);

 private:
  bool hasWheels() const { return wheels[0].collider && wheels[1].collider; }
  WheelComponent SetWheelComponent(Transform* wheel, Transform* axle, bool drive, float maxSteer);
  void SetUpCollider(WheelCollider* collider) const;
  void ReadInput();
  void UpdateBrakeLights();
  void AutomaticGearbox();
  void Reverse();
  // The ratio of the current gear; never read past the gear table.
  float GearRatio() const;
  void StepWheel(int index, float& rpmSum, int& rpmCount);
  float EngineFeedback(const WheelComponent& w) const;
  void SwitchColliders(const WheelComponent& w) const;
  void BrakesAndSlip(int index, WheelComponent& w);
  void BrakingTail(WheelComponent& w);
  void Nitro(float dt);
  void FireNitro(float dt);
  void IdleNitro(float dt);
  void SetFlames(float rate, float dt);
  void SpinWheel(WheelComponent& w, float dt);
  void GroundContact(int index, WheelComponent& w, float dt);
  void OnGround(int index, WheelComponent& w, const WheelHit& hit, float dt);
  void OffGround(int index, WheelComponent& w);
  ParticleSystem* WheelParticle(int index, const WheelComponent& w);
  void SuspensionLook(WheelComponent& w, const WheelHit& hit);
  void SetSkidmarks(const WheelComponent& w, bool on) const;
  void ApplyTorqueAndSteer();
  void EngineSound();
  void LeanAndWheelie();
  void PlayGearSound();
};

}  // namespace hs::game
