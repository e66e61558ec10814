/*
 * FixedUpdate drives the bike: it measures speed, reads the controls, picks the gear, steps both
 * wheels and turns the resulting revs into torque, steering and engine sound. Update handles the
 * manual gear keys and the visible lean and wheelie. Slot 0 of the wheels is the front one, which
 * steers, and slot 1 the rear one, which drives. Both share slip, wantedRPM and the nitro state,
 * so the order of the steps matters. Awake has to create the wheel colliders before either loop
 * can do anything, and the crash flag swaps them for plain colliders on the wheel models.
 */
#include "bike/BikeControl.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "base/NitroCharges.h"
#include "bike/BikeGearbox.h"
#include "bike/WheelGroundEffects.h"
#include "bike/WheelSkidmarks.h"
#include "law/IllegalRideDetection.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/runtime/Time.h"

namespace hs::game {

namespace {

// Brake torque on a wheel while the throttle is exactly 0 and the brake is off.
constexpr float kCoastBrake = 3000;
constexpr float kOverSpeedBrake = 2000;
constexpr float kBrakeLightOn = 8;
constexpr float kAirborneFall = -10000;
constexpr float kGearSoundVolume = 0.05f;
constexpr float kFlameRate = 50;
// Degrees of roll the frame update leaves alone.
constexpr float kRollTolerance = 0.01f;
const Vector3 kAirborneCentre{0, 0.2f, 0};

// Members that are not passed in keep the struct's defaults.
WheelFrictionCurve Curve(float extremumSlip, float asymptoteSlip, float asymptoteValue, float stiffness) {
  WheelFrictionCurve c;
  c.extremumSlip = extremumSlip;
  c.asymptoteSlip = asymptoteSlip;
  c.asymptoteValue = asymptoteValue;
  c.stiffness = stiffness;
  return c;
}

// The curves are local copies, so each must be changed and then written back to take effect.
void SetStiffness(WheelCollider* collider, float stiffness) {
  WheelFrictionCurve forward = collider->forwardFriction();
  WheelFrictionCurve sideways = collider->sidewaysFriction();
  forward.stiffness = stiffness;
  sideways.stiffness = stiffness;
  collider->SetForwardFriction(forward);
  collider->SetSidewaysFriction(sideways);
}

// Accepts null and writes only on a real change, because this runs each physics step and switching
// a collider makes the body rebuild.
void SetColliderEnabled(Collider* collider, bool on) {
  if (collider && collider->isEnabled() != on) collider->SetEnabled(on);
}

}  // namespace

// ---- Creation and start ----

void BikeControl::Awake() {
  // Kept off until Start, which hands it the front wheel's collider.
  if (auto* detection = GetComponent<IllegalRideDetection>()) detection->SetEnabled(false);
  // Neutral belongs to the manual gearbox; left on, it would hold the motor torque at 0 in
  // ApplyTorqueAndSteer.
  if (bikeSetting.automaticGear) NeutralGear = false;
  myRigidbody = GetComponent<Rigidbody>();
  // The steering head's rest pose. LeanAndWheelie applies the steering angle to this and not to
  // the last pose, so turns do not add up.
  if (bikeSetting.bikeSteer) SteerRotation = bikeSetting.bikeSteer->localRotation();
  const ConnectWheel& c = bikeWheels.wheels;
  // Without both wheel models no colliders are made, and the later stages ask hasWheels() before
  // touching them. The axles must be set as well, since SetWheelComponent reads their positions.
  if (!c.wheelFront || !c.wheelBack) return;
  wheels[0] = SetWheelComponent(c.wheelFront, c.AxleFront, false, bikeSetting.maxSteerAngle);
  wheels[1] = SetWheelComponent(c.wheelBack, c.AxleBack, true, 0);
  for (WheelComponent& w : wheels) SetUpCollider(w.collider);
}

// The collider gets its own object under the bike's root instead of under the wheel model, so it
// neither spins with the wheel nor leans with the body. The axle's starting position is kept as
// the zero point of the visible suspension.
WheelComponent BikeControl::SetWheelComponent(Transform* wheel, Transform* axle, bool drive, float maxSteer) {
  GameObject* holder = GameObject::Create(wheel->name() + "WheelCollider", transform());
  holder->transform()->SetPosition(wheel->position());
  holder->transform()->SetRotation(transform()->rotation());
  // Both colliders sit on the bike's centre plane.
  Vector3 local = holder->transform()->localPosition();
  local.x = 0;
  holder->transform()->SetLocalPosition(local);
  WheelComponent w;
  w.wheel = wheel;
  w.axle = axle;
  w.drive = drive;
  w.collider = holder->AddComponent<WheelCollider>();
  w.maxSteer = maxSteer;
  w.pos_y = local.y;
  w.startPos = axle->localPosition();
  return w;
}

void BikeControl::SetUpCollider(WheelCollider* collider) const {
  const WheelSetting& s = bikeWheels.setting;
  collider->SetSuspensionDistance(s.Distance);
  JointSpring spring = collider->suspensionSpring();
  spring.spring = bikeSetting.springs;
  spring.damper = bikeSetting.dampers;
  collider->SetSuspensionSpring(spring);
  collider->SetRadius(s.Radius);
  collider->SetMass(s.Weight);
  // On the rear wheel this stiffness lasts only until the first physics step, where StepWheel
  // divides it by slip; the front wheel keeps it.
  collider->SetForwardFriction(Curve(0.4f, 0.8f, 0.5f, bikeSetting.stiffness));
  collider->SetSidewaysFriction(Curve(0.2f, 0.5f, 0.75f, bikeSetting.stiffness));
}

void BikeControl::Start() {
  if (auto* detection = GetComponent<IllegalRideDetection>()) {
    detection->SetEnabled(true);
    // The front wheel's ground contact tells the detector where the bike rides.
    if (hasWheels()) {
      detection->wheelCol = wheels[0].collider;
      detection->isColliderAssinged = true;
    }
  }
  // With no stored charge the nitro meter starts empty; otherwise it keeps its configured level.
  if (NitroCharges::Count() <= 0) powerShift = 0;
}

// ---- Physics step ----

void BikeControl::FixedUpdate() {
  if (!hasWheels()) return;
  // In the controller's own units, not m/s. The speed thresholds and limits in this class are
  // compared with this value.
  speed = myRigidbody->velocity().magnitude() * kSpeedFactor;
  if (!crash) {
    // The bike never falls over sideways: its roll is frozen while it is ridden.
    myRigidbody->SetConstraints(RigidbodyConstraints::FreezeRotationZ);
    // Written again each step because OffGround raises the centre of mass while the bike is in the
    // air.
    myRigidbody->SetCenterOfMass(bikeSetting.shiftCentre);
  }
  // The steps below work on accel, brake and shift, so these are read first. Reverse follows the
  // gearbox because it depends on the gear just chosen and may flip accel before the wheels use
  // it.
  ReadInput();
  UpdateBrakeLights();
  if (bikeSetting.automaticGear) AutomaticGearbox();
  Reverse();
  // Moves a tenth of the way to the throttle's target each step: full throttle from 0 gives 10% of
  // kMaxRPM, then 19%. BrakingTail can still zero it later in the same step.
  wantedRPM = 0.9f * wantedRPM + accel * BikeGearbox::kMaxRPM * 0.1f;
  float rpmSum = 0;
  int rpmCount = 0;
  for (int i = 0; i < 2; ++i) StepWheel(i, rpmSum, rpmCount);
  // With one driven wheel the sum already is the mean, and a count of 0 never becomes a divisor.
  const float mean = rpmCount > 1 ? rpmSum / static_cast<float>(rpmCount) : rpmSum;
  motorRPM = BikeGearbox::NextMotorRPM(motorRPM, mean, GearRatio());
  ApplyTorqueAndSteer();
  EngineSound();
}

void BikeControl::ReadInput() {
  // An uncontrolled bike has its inputs cleared each step, so nothing held earlier keeps acting.
  // With accel at 0 the wheels then get the coasting brake.
  if (!activeControl) {
    accel = 0;
    steer = 0;
    shift = false;
    brake = false;
    return;
  }
  if (controlMode == ControlMode::touch) {
    // The forward pedal wins when both are pressed. Brake and shift are left as the on-screen
    // buttons set them.
    accel = accelFwd != 0 ? accelFwd : accelBack;
    steer = Mathf::MoveTowards(steer, steerAmount, 0.07f);
    return;
  }
  // Cleared before the crash test, so a crash also releases throttle, brake and nitro.
  accel = 0;
  shift = false;
  brake = false;
  if (crash) {
    steer = 0;
    return;
  }
  // Steering moves at most 0.1 per physics step: ten steps from straight to full lock, against
  // about fifteen with the 0.07 of touch mode.
  steer = Mathf::MoveTowards(steer, Input::GetAxis("Horizontal"), 0.1f);
  accel = Input::GetAxis("Vertical");
  brake = Input::GetButton("Jump");
  shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
}

void BikeControl::UpdateBrakeLights() {
  // Lit while pulling back and near a standstill. The intensity closes a tenth of the gap each
  // step, 0.8 and then 1.52 when starting from 0.
  const float target = accel < 0 || speed < 1 ? kBrakeLightOn : 0.f;
  for (const Ref<Light>& light : bikeLights.brakeLights)
    light->SetIntensity(Mathf::Lerp(light->intensity(), target, 0.1f));
}

void BikeControl::AutomaticGearbox() {
  const BikeSetting& s = bikeSetting;
  // This only decides; ShiftUp and ShiftDown can still refuse while shiftDelay is running.
  switch (BikeGearbox::Automatic(currentGear, accel, speed, motorRPM, brake, s.shiftUpRPM, s.shiftDownRPM)) {
    case BikeGearbox::Shift::Up:
      return ShiftUp();
    case BikeGearbox::Shift::Down:
      return ShiftDown();
    case BikeGearbox::Shift::None:
      return;
  }
}

float BikeControl::GearRatio() const {
  const std::vector<float>& gears = bikeSetting.gears;
  // No gear table means ratio 0 and so no drive torque.
  if (gears.empty()) return 0;
  // A gear written from outside the table reads as the nearest gear it has.
  return gears[static_cast<size_t>(Mathf::Clamp(currentGear, 0, static_cast<int>(gears.size()) - 1))];
}

void BikeControl::Reverse() {
  // Backward is set near a standstill and holds while gear 0 stays engaged; any other gear clears
  // it.
  if (speed < 1) Backward = true;
  if (currentGear != 0) {
    Backward = false;
    return;
  }
  // In reverse, pulling back drives the bike backwards.
  if (Backward && speed < GearRatio() * -10) accel = -accel;
}

void BikeControl::StepWheel(int index, float& rpmSum, int& rpmCount) {
  const float dt = Time::fixedDeltaTime();
  WheelComponent& w = wheels[static_cast<size_t>(index)];
  if (w.drive) {
    rpmSum += EngineFeedback(w);
    ++rpmCount;
  }
  // The colliders are swapped before the brakes and ground contact are handled, so those see the
  // right one for the crash state.
  SwitchColliders(w);
  BrakesAndSlip(index, w);
  // Only the rear tyre loses grip, so the tail slides out: stiffness 1.2 with slip 1.5 leaves 0.8.
  // The rear wheel comes second, so slip already includes both wheels' changes for this step.
  if (index == 1) SetStiffness(w.collider, bikeSetting.stiffness / slip);
  Nitro(dt);
  SpinWheel(w, dt);
  GroundContact(index, w, dt);
}

// The revs the engine is fed. In neutral they follow the throttle, up to twice idle; with the
// brake held in a gear below 2 they reach idle at most; otherwise the wheel itself turns the
// engine.
float BikeControl::EngineFeedback(const WheelComponent& w) const {
  if (NeutralGear) return 2 * bikeSetting.idleRPM * accel;
  if (brake && currentGear < 2) return accel * bikeSetting.idleRPM;
  return w.collider->rpm();
}

void BikeControl::SwitchColliders(const WheelComponent& w) const {
  Collider* tyre = w.wheel->GetComponent<Collider>();
  // True only in the step where the crash state changes, as the model's collider is live exactly
  // while crashed.
  if (tyre && tyre->isEnabled() != crash) {
    // Taking a collider off the body rebuilds it from its last written motion: write the
    // current one first, so the bike keeps moving as it was.
    myRigidbody->SetVelocity(myRigidbody->velocity());
    myRigidbody->SetAngularVelocity(myRigidbody->angularVelocity());
  }
  SetColliderEnabled(w.collider, !crash);
  SetColliderEnabled(tyre, crash);
}

void BikeControl::BrakesAndSlip(int index, WheelComponent& w) {
  const bool front = index == 0;
  // Rolling or coasting: slip returns to 1 and the wheel's angle is remembered, so that
  // BrakingTail can show it standing still.
  if (!brake && accel >= 0) {
    w.collider->SetBrakeTorque(accel == 0 ? kCoastBrake : 0.f);
    slip = Mathf::Lerp(slip, 1, 0.02f);
    w_rotate = w.rotation;
    return;
  }
  // With the brake held and no backward pull, only the rear wheel goes on to BrakingTail; the
  // front keeps the brake torque it last had.
  if (brake && accel >= 0 && front) return;
  if (brake && accel > 0) {
    // Brake and throttle together build up the slide, at most 1% of the way to slipBrake per call.
    slip = Mathf::Lerp(slip, bikeSetting.slipBrake, accel * 0.01f);
  } else {
    // While the bike moves, slip recovers ten times more slowly than near a standstill, so a slide
    // does not end abruptly.
    slip = Mathf::Lerp(slip, 1, speed > 1 ? 0.002f : 0.02f);
  }
  BrakingTail(w);
}

void BikeControl::BrakingTail(WheelComponent& w) {
  // With a target of 0, ApplyTorqueAndSteer cuts the motor as long as the driven wheel turns at
  // all.
  wantedRPM = 0;
  w.collider->SetBrakeTorque(bikeSetting.brakePower);
  // The wheel looks locked.
  w.rotation = w_rotate;
}

// ---- Nitro (runs once per wheel, so twice per step) ----

void BikeControl::Nitro(float dt) {
  // Needs gear 2 or higher, speed above 50 and an armed shifmotor; failing any of them, the idle
  // branch runs.
  if (shift && currentGear >= 2 && speed > 50 && shifmotor) return FireNitro(dt);
  IdleNitro(dt);
}

void BikeControl::FireNitro(float dt) {
  shifting = true;
  // An empty meter disarms the nitro. IdleNitro arms it again only above 20, so a nearly empty
  // meter cannot flicker on and off.
  if (powerShift == 0) shifmotor = false;
  // Ten units per second in each call and two calls per step drain a full meter of 100 in about 5
  // seconds.
  powerShift = Mathf::MoveTowards(powerShift, 0, dt * 10);
  AudioSource* sound = bikeSounds.nitro;
  sound->SetVolume(Mathf::Lerp(sound->volume(), 0.5f, dt * 10));
  if (!sound->isPlaying()) sound->Play();
  // The call that empties the meter already falls back to normal power.
  curTorque = powerShift > 0 ? bikeSetting.shiftPower : bikeSetting.bikePower;
  SetFlames(powerShift > 0 ? kFlameRate : 0.f, dt);
}

void BikeControl::IdleNitro(float dt) {
  shifting = false;
  if (powerShift > 20) shifmotor = true;
  AudioSource* sound = bikeSounds.nitro;
  sound->SetVolume(Mathf::MoveTowards(sound->volume(), 0, dt * 2));
  // The fade lands exactly on 0, so the source stops once it is silent.
  if (sound->volume() == 0) sound->Stop();
  if (powerShift == 0 && NitroCharges::Count() > 0) {
    // The charge is off the store before anyone hears of it.
    if (bikePanel && !bikePanel->activeInHierarchy() && NitroCharges::Spend()) OnNitroUse.Raise(this, EventArgs::Empty);
    // Counted again after the spending: a store going from 2 to 1 refills the meter, one going
    // from 1 to 0 leaves it empty.
    if (NitroCharges::Count() > 0) powerShift = 100;
  }
  curTorque = bikeSetting.bikePower;
  SetFlames(0, dt);
}

void BikeControl::SetFlames(float rate, float dt) {
  // Either flame may be missing. The rate eases towards its target, so the flames grow and die
  // down gradually.
  for (ParticleSystem* flame : {bikeParticles.shiftParticle1.get(), bikeParticles.shiftParticle2.get()})
    if (flame) flame->SetEmissionRate(Mathf::Lerp(flame->emissionRate(), rate, dt * 10));
}

// ---- Wheels on the ground ----

void BikeControl::SpinWheel(WheelComponent& w, float dt) {
  // Revolutions per minute times 6 are degrees per second: 300 rpm over 0.02 s turn the wheel 36
  // degrees. Repeat keeps the angle below 360, also when the wheel runs backwards.
  w.rotation = Mathf::Repeat(w.rotation + dt * w.collider->rpm() * 360.f / 60.f, 360.f);
  w.wheel->SetLocalRotation(Quaternion::Euler(w.rotation, 0, 0));
}

void BikeControl::GroundContact(int index, WheelComponent& w, float dt) {
  WheelHit hit;
  // A wheelie tilts only the drawn body, so the front collider may still touch the road; the front
  // wheel is treated as airborne all the same.
  const bool lifted = index == 0 && Wheelie != 0;
  if (!lifted && w.collider->GetGroundHit(hit)) return OnGround(index, w, hit, dt);
  OffGround(index, w);
}

void BikeControl::OnGround(int index, WheelComponent& w, const WheelHit& hit, float dt) {
  if (ParticleSystem* particles = WheelParticle(index, w))
    WheelGroundEffects::Update(particles, hit, bikeSetting.hitGround, {brake, speed, accel, index == 1}, dt);
  SuspensionLook(w, hit);
  // Restores the damping that OffGround lowers; in a crash there is none, so the bike tumbles
  // freely.
  myRigidbody->SetAngularDrag(crash ? 0.f : 10.f);
  // The rear wheel is handled last, so after a step this tells whether the rear one touches.
  grounded = true;
  SetSkidmarks(w, true);
}

void BikeControl::OffGround(int index, WheelComponent& w) {
  grounded = false;
  SetSkidmarks(w, false);
  if (ParticleSystem* particles = Particle[static_cast<size_t>(index)]) particles->SetEnableEmission(false);
  Vector3 local = w.axle->localPosition();
  // The wheel hangs at full travel: with a travel of 0.2 the axle sits 0.2 below its starting
  // height.
  local.y = w.startPos.y - bikeWheels.setting.Distance;
  w.axle->SetLocalPosition(local);
  // One wheel on the ground is enough to leave the body alone, as in a wheelie.
  if (wheels[0].collider->isGrounded() || wheels[1].collider->isGrounded()) return;
  // Both wheels in the air: a high centre of mass and a pull down bring the bike back quickly.
  myRigidbody->SetCenterOfMass(kAirborneCentre);
  myRigidbody->SetAngularDrag(1);
  // Reached for each wheel, so twice per step while the bike is in the air: 20000 in all.
  myRigidbody->AddForce(Vector3(0, kAirborneFall, 0));
}

ParticleSystem* BikeControl::WheelParticle(int index, const WheelComponent& w) {
  Ref<ParticleSystem>& slot = Particle[static_cast<size_t>(index)];
  // One system per wheel, made on first ground contact and reused afterwards. Without a template
  // the slot is returned as it is, so callers must expect null.
  if (slot || !bikeParticles.brakeParticleTemplate) return slot;
  const ParticleSystem* source = bikeParticles.brakeParticleTemplate;
  GameObject* holder = GameObject::Create("WheelParticle", transform());
  holder->transform()->SetPosition(w.wheel->position());
  ParticleSystem* copy = holder->AddComponent<ParticleSystem>();
  // Only the main and emission settings are taken over from the template.
  copy->main = source->main;
  copy->emission = source->emission;
  copy->Play();
  AudioSource* sound = holder->AddComponent<AudioSource>();
  sound->SetLoop(true);
  sound->SetPlayOnAwake(false);
  slot = copy;
  return copy;
}

void BikeControl::SuspensionLook(WheelComponent& w, const WheelHit& hit) {
  // The drawn wheel's height above the contact point, along the bike's own up axis. The axle moves
  // by the difference from the radius: 0.38 against a radius of 0.33 lowers it by 0.05, within one
  // travel either way of its start.
  const float d = Vector3::Dot(w.wheel->position() - hit.point, transform()->up());
  const float travel = bikeWheels.setting.Distance;
  Vector3 local = w.axle->localPosition();
  local.y = Mathf::Clamp(local.y - (d - w.collider->radius()), w.startPos.y - travel, w.startPos.y + travel);
  w.axle->SetLocalPosition(local);
}

void BikeControl::SetSkidmarks(const WheelComponent& w, bool on) const {
  // The skidmark component is optional and is looked for on the collider's object, not on the
  // wheel model.
  if (auto* marks = w.collider->GetComponent<WheelSkidmarks>()) marks->SetEnabled(on);
}

// ---- Engine ----

void BikeControl::ApplyTorqueAndSteer() {
  const BikeSetting& s = bikeSetting;
  // The table is read without a range check, so the index must lie within it.
  const int k = BikeGearbox::EfficiencyIndex(motorRPM, efficiencyTableStep);
  const float torqueBase = curTorque * GearRatio() * efficiencyTable[static_cast<size_t>(k)];
  // Gear 0 has its own, separate speed limit.
  const bool belowLimit =
      (speed < s.LimitForwardSpeed && currentGear > 0) || (speed < s.LimitBackwardSpeed && currentGear == 0);
  for (WheelComponent& w : wheels) {
    WheelCollider* c = w.collider;
    if (w.drive) {
      // The throttle acts through wantedRPM: once the wheel turns faster than that, the motor lets
      // go.
      const bool idle = std::fabs(c->rpm()) > std::fabs(wantedRPM) || brake || accel == 0 || NeutralGear;
      if (idle) {
        c->SetMotorTorque(0);
      } else if (belowLimit) {
        // Torque builds up over several steps and settles at ten times the base: a base of 68
        // gives 68, then 129.2, and approaches 680.
        c->SetMotorTorque(torqueBase + 0.9f * c->motorTorque());
      } else {
        c->SetMotorTorque(0);
        // Holds the bike at its limit; BrakesAndSlip sets the brake torque afresh in the next step
        // while the throttle is held.
        c->SetBrakeTorque(kOverSpeedBrake);
      }
    }
    // Steering narrows with speed.
    c->SetSteerAngle(steer * w.maxSteer / Mathf::Clamp(speed / s.maxSteerAngle, 1.f, s.maxSteerAngle));
  }
}

void BikeControl::EngineSound() {
  const BikeSetting& s = bikeSetting;
  // 1.2 at idle and 2.2 at shiftUpRPM, so those two settings must differ.
  Pitch = Mathf::Clamp(1.2f + (motorRPM - s.idleRPM) / (s.shiftUpRPM - s.idleRPM), 1.f, 10.f);
  shiftTime = Mathf::MoveTowards(shiftTime, 0, 0.1f);
  AudioSource* idle = bikeSounds.IdleEngine;
  AudioSource* low = bikeSounds.LowEngine;
  AudioSource* high = bikeSounds.HighEngine;
  // The clamp returns exactly 1 at low revs, which makes this comparison dependable.
  if (Pitch == 1 || currentGear == 0) {
    // A factor of 1 applies the target at once, while the other two engine sounds fade slowly.
    idle->SetVolume(Mathf::Lerp(idle->volume(), 4, 1));
    low->SetVolume(Mathf::Lerp(low->volume(), 0.05f, 0.01f));
    high->SetVolume(Mathf::Lerp(high->volume(), 0.05f, 0.1f));
    return;
  }
  // The idle sound gives way as the revs rise: its target is 0.6 at pitch 1.2 and reaches 0 at
  // 1.8.
  idle->SetVolume(Mathf::Lerp(idle->volume(), 1.8f - Pitch, 0.8f));
  low->SetVolume(Mathf::Lerp(low->volume(), 0.05f, 0.01f));
  high->SetVolume(Mathf::Lerp(high->volume(), 0.05f, 0.01f));
  low->SetPitch(Pitch);
  high->SetPitch(Pitch);
  PitchDelay = Pitch;
}

void BikeControl::StandUpright(Rigidbody* body) {
  // Keeps the heading and drops pitch and roll. The same pose is set directly and also queued, so
  // a turn LeanAndWheelie has queued does not bring the old roll back.
  const Quaternion upright = Quaternion::Euler(0, body->rotation().eulerAngles().y, 0);
  body->SetRotation(upright);
  body->MoveRotation(upright);
}

// ---- Gears ----

void BikeControl::ShiftUp() {
  const float now = static_cast<float>(Time::time());
  // One lock serves both directions: a second after shifting up, a tenth of a second after
  // shifting down.
  if (now < shiftDelay) return;
  // Six ratios make gear 5 the top one; an empty table refuses each shift.
  if (currentGear >= static_cast<int>(bikeSetting.gears.size()) - 1) return;
  PlayGearSound();
  // By hand the way up is reverse, neutral, first, where the first two are both gear 0. The
  // automatic gearbox goes from 0 straight to 1.
  if (bikeSetting.automaticGear || currentGear != 0) {
    ++currentGear;
  } else if (NeutralGear) {
    currentGear = 1;
    NeutralGear = false;
  } else {
    NeutralGear = true;
  }
  shiftDelay = now + 1;
  shiftTime = 1;
}

void BikeControl::ShiftDown() {
  const float now = static_cast<float>(Time::time());
  if (now < shiftDelay) return;
  // In gear 0 the only step left is from neutral into reverse.
  if (currentGear <= 0 && !NeutralGear) return;
  PlayGearSound();
  if (bikeSetting.automaticGear) {
    --currentGear;
  } else if (currentGear == 0) {
    NeutralGear = false;
  } else if (currentGear == 1 && !NeutralGear) {
    currentGear = 0;
    NeutralGear = true;
  } else {
    --currentGear;
  }
  shiftTime = 2;
  shiftDelay = now + 0.1f;
}

void BikeControl::PlayGearSound() {
  AudioSource* sound = bikeSounds.switchGear;
  if (!sound) return;
  sound->SetVolume(kGearSoundVolume);
  sound->Play();
}

// ---- Frame ----

void BikeControl::Update() {
  if (!hasWheels()) return;
  if (activeControl && !bikeSetting.automaticGear) {
    // Key presses are read per frame, because a physics step can miss one or see it twice.
    if (Input::GetKeyDown(KeyCode::PageUp)) ShiftUp();
    if (Input::GetKeyDown(KeyCode::PageDown)) ShiftDown();
  }
  LeanAndWheelie();
}

void BikeControl::LeanAndWheelie() {
  const float dt = Time::deltaTime();
  const BikeSetting& s = bikeSetting;
  steer2 = Mathf::LerpAngle(steer2, -steer * s.maxSteerAngle, dt * 10);
  // The lean grows with speed: half of it at 50, all of it from 100 on.
  MotorRotation = Mathf::LerpAngle(MotorRotation, steer2 * s.maxTurn * Mathf::Clamp(speed / 100, 0.f, 1.f), dt * 5);
  if (s.bikeSteer)
    s.bikeSteer->SetLocalRotation(SteerRotation * Quaternion::Euler(0, wheels[0].collider->steerAngle(), 0));
  if (crash) {
    // A crashed bike tumbles through physics, so the drawn body is put back in line with the root.
    s.MainBody->SetLocalRotation(Quaternion::identity);
    Wheelie = 0;
    return;
  }
  const float roll = transform()->localEulerAngles().z;
  // Picks the nearer target for the roll: 350 is corrected to 0, but 200 goes to 180, so an
  // overturned bike stays overturned until it is reset.
  flipRotate = roll > 90 && roll < 270 ? 180.f : 0.f;
  Wheelie = Mathf::Clamp(Wheelie, 0.f, s.maxWheelie);
  if (shifting) {
    // Rises half as fast at 100 as at 50. Shifting is set only above speed 50, which keeps the
    // divisor above 1.
    Wheelie += s.speedWheelie * dt / (speed / 50);
  } else {
    Wheelie = Mathf::MoveTowards(Wheelie, 0, 2 * s.speedWheelie * dt * 1.3f);
  }
  // Lean and wheelie go to the drawn body alone. The rigid body gets just the roll correction
  // below, so the wheel colliders stay upright in a bend.
  deltaRotation1 = Quaternion::Euler(-Wheelie, 0, MotorRotation + flipRotate - roll);
  deltaRotation2 = Quaternion::Euler(0, 0, flipRotate - roll);
  // Only a real correction is queued: a queued turn would undo a placement written later in the
  // frame (a reset or a routine parking the bike).
  if (std::fabs(Mathf::DeltaAngle(0, flipRotate - roll)) > kRollTolerance)
    myRigidbody->MoveRotation(myRigidbody->rotation() * deltaRotation2);
  s.MainBody->SetLocalRotation(deltaRotation1);
}

void BikeControl::OnCollisionEnter(const Collision&) {
  AudioSource* sound = bikeSounds.lowCrash;
  if (!sound) return;
  sound->SetVolume(0.05f);
  sound->Play();
}

// ---- Registry ----

void BikeControl::Describe(TypeBuilder<BikeControl>& b) {
  using B = BikeControl;
  b.EventField("OnNitroUse", OnNitroUse);
  // Registered without the class prefix because these two are shared by all bikes, not held per
  // bike.
  b.Field("iscrash", &iscrash);
  b.Field("firstTime", &firstTime);
  b.Field("controlMode", &B::controlMode);
  b.Field("activeControl", &B::activeControl);
  b.Field("bikePanel", &B::bikePanel);
  b.Field("bikeWheels", &B::bikeWheels);
  b.Field("bikeLights", &B::bikeLights);
  b.Field("bikeSounds", &B::bikeSounds);
  b.Field("bikeParticles", &B::bikeParticles);
  b.Field("Particle", &B::Particle);
  b.Field("bikeSetting", &B::bikeSetting);
  b.Field("SteerRotation", &B::SteerRotation);
  b.Field("grounded", &B::grounded);
  b.Field("MotorRotation", &B::MotorRotation);
  b.Field("crash", &B::crash);
  b.Field("crashRef", &B::crashRef);
  b.Field("steer", &B::steer);
  b.Field("brake", &B::brake);
  b.Field("slip", &B::slip);
  b.Field("Backward", &B::Backward);
  b.Field("steer2", &B::steer2);
  b.Field("accel", &B::accel);
  b.Field("shifmotor", &B::shifmotor);
  b.Field("curTorque", &B::curTorque);
  b.Field("powerShift", &B::powerShift);
  b.Field("shift", &B::shift);
  b.Field("flipRotate", &B::flipRotate);
  b.Field("speed", &B::speed);
  b.Field("efficiencyTable", &B::efficiencyTable);
  b.Field("efficiencyTableStep", &B::efficiencyTableStep);
  b.Field("shiftDelay", &B::shiftDelay);
  b.Field("Pitch", &B::Pitch);
  b.Field("PitchDelay", &B::PitchDelay);
  b.Field("shiftTime", &B::shiftTime);
  // A gear written from outside must be one of the gear table's (0 is reverse and neutral).
  b.Property(
      "currentGear", [](B& bike) { return bike.currentGear; },
      [](B& bike, int gear) -> std::optional<std::string> {
        // An empty table still allows gear 0.
        const int last = std::max(0, static_cast<int>(bike.bikeSetting.gears.size()) - 1);
        // A refused gear returns the reason and leaves the current one in place: with six ratios,
        // 6 gives "6 is not a gear in 0..5". An empty result means it was accepted.
        if (gear < 0 || gear > last) return std::to_string(gear) + " is not a gear in 0.." + std::to_string(last);
        bike.currentGear = gear;
        return std::nullopt;
      });
  b.Field("NeutralGear", &B::NeutralGear);
  b.Field("motorRPM", &B::motorRPM);
  b.Field("wantedRPM", &B::wantedRPM);
  b.Field("w_rotate", &B::w_rotate);
  b.Field("myRigidbody", &B::myRigidbody);
  b.Field("shifting", &B::shifting);
  b.Field("Wheelie", &B::Wheelie);
  b.Field("deltaRotation1", &B::deltaRotation1);
  b.Field("deltaRotation2", &B::deltaRotation2);
  b.Field("accelFwd", &B::accelFwd);
  b.Field("accelBack", &B::accelBack);
  b.Field("steerAmount", &B::steerAmount);
  b.Field("wheels", &B::wheels);
  b.Op("ShiftUp", &B::ShiftUp);
  b.Op("ShiftDown", &B::ShiftDown);
}

HS_REGISTER(BikeControl);

}  // namespace hs::game
