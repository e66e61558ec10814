#include "law/PoliceCarController.h"

#include "base/ComponentsControllerEvents.h"
#include "base/Constants.h"
#include "law/IllegalRideDetection.h"
#include "law/PlayerHidingScript.h"
#include "missions/SetPickupAndEndPoints.h"
#include "platform/audio/AudioSource.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Time.h"
#include "platform/services/carkit/CarController.h"

namespace hs::game {

namespace {

constexpr float kSirenMaxDistance = 150.f;
// A chasing car looks this far ahead of its nose for traffic, through a ball a car wide.
constexpr float kTrafficLookAhead = 5.f;
constexpr float kTrafficProbeRadius = 0.9f;
constexpr float kProbeHeight = 0.7f;
constexpr float kNoseLength = 2.2f;
// A car held by traffic this long drives on anyway: an oncoming AI car waits for it in turn.
constexpr float kMaxTrafficWait = 3.f;
// Below this speed the probe looks along the car's heading rather than its velocity.
constexpr float kProbeMinSpeed = 0.5f;

}  // namespace

void PoliceCarController::Start() {
  ComponentsControllerEvents::OnResetEvent.Subscribe(this, &PoliceCarController::OnPoliceCarReset);
  if (!aSource) aSource = GetComponent<AudioSource>();
  if (aSource) {
    aSource->SetMaxDistance(kSirenMaxDistance);
    aSource->SetMinDistance(0);
  }
  if (!rbPolice) rbPolice = GetComponent<Rigidbody>();
  initPosition = transform()->position();
  initRotation = transform()->eulerAngles();
  if (!agent) agent = GetComponent<NavMeshAgent>();
  if (agent) agent->SetAutoBraking(true);
  if (rbPolice) rbPolice->SetIsKinematic(true);
  Park();
}

// A parked car leaves the navigation crowd (its body stays where it is), so it costs the crowd
// nothing and no chaser steers round it as round a moving agent; sending it brings it back.
void PoliceCarController::Park() {
  if (agent) agent->SetEnabled(false);
}

bool PoliceCarController::HeldByTraffic() const {
  Vector3 ahead = agent->velocity();
  ahead.y = 0;
  if (ahead.magnitude() < kProbeMinSpeed) ahead = transform()->forward();
  ahead.y = 0;
  if (ahead.sqrMagnitude() == 0) return false;
  ahead = ahead.normalized();
  // The ball starts clear of the car's own nose.
  const Vector3 from =
      transform()->position() + Vector3(0, kProbeHeight, 0) + ahead * (kNoseLength + kTrafficProbeRadius + 0.1f);
  RaycastHit hit;
  if (!Physics::SphereCast(from, kTrafficProbeRadius, ahead, hit, kTrafficLookAhead, Physics::kDefaultRaycastLayers,
                           QueryTriggerInteraction::Ignore))
    return false;
  const Rigidbody* body = hit.rigidbody();
  return body && body != rbPolice.get() && body->GetComponent<CarController>();
}

void PoliceCarController::Update() {
  SpinWheels();
  if (!playerTrans || !isRuning) return;
  if (PlayerHidingScript::isPlayerHided) {
    if (agent && !agent->isStopped()) agent->SetIsStopped(true);
    return;
  }
  // A car sent while the wanted level is clear runs on to where it was last sent.
  if (IllegalRideDetection::trafficCounter <= 0) return;
  if (agent && !agent->isEnabled()) agent->SetEnabled(true);
  if (agent && agent->isStopped()) agent->SetIsStopped(false);
  if (rbPolice && rbPolice->isKinematic()) rbPolice->SetIsKinematic(false);
  if (policeCarCount <= kMaxSirenCount && !isSoundEnebled) {
    PlaySound();
    ++policeCarCount;
    isSoundEnebled = true;
  }
  if (!agent) return;
  agent->SetDestination(playerTrans->position());
  // An AI car right ahead is waited for (the crowd steers round what it can) rather than rammed.
  if (!HeldByTraffic()) {
    trafficWait_ = 0;
    return;
  }
  trafficWait_ += Time::deltaTime();
  if (trafficWait_ < kMaxTrafficWait) agent->SetIsStopped(true);
}

void PoliceCarController::SpinWheels() {
  if (!agent || agent->velocity() == Vector3::zero) return;
  const float degrees = spinSpeed * Time::deltaTime();
  for (const Ref<GameObject>& wheel : wheels)
    if (wheel) wheel->transform()->Rotate({degrees, 0, 0}, Space::Self);
}

// ---- Catching ----

bool PoliceCarController::CanCatch() const {
  // isResetCalled allows one catch per car between resets, since a single hit can bring several
  // contacts.
  return IllegalRideDetection::trafficCounter > 0 && SetPickupAndEndPoints::missionStatus != 0 && !isResetCalled;
}

void PoliceCarController::OnTriggerEnter(Collider* other) {
  if (!CanCatch() || !other->gameObject()->CompareTag("Vehicle")) return;
  Rigidbody* ride = other->attachedRigidbody();
  // A vehicle without a rigidbody counts as standing still and is caught. At a speed of 9.9 the
  // ride is caught, at exactly 10 it is not.
  const float speed = ride ? ride->velocity().magnitude() : 0.f;
  if (speed < kCatchSpeed) Caught();
}

void PoliceCarController::OnCollisionEnter(const Collision& collision) {
  if (!CanCatch() || !collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
  Caught();
}

void PoliceCarController::Caught() {
  // Both flags are set before the event is raised: listeners already see them, and a reset started
  // by a listener is not overwritten afterwards.
  isResetCalled = true;
  isMissionAborted = true;
  if (rbPolice) rbPolice->SetIsKinematic(true);
  OnPoliceCaught.Raise(Constants::policeCaughtFailingReason, false, true, false);
}

// ---- Siren ----

void PoliceCarController::PlaySound() {
  if (aSource && !aSource->isPlaying()) aSource->Play();
}

void PoliceCarController::StopSound() {
  if (aSource && aSource->isPlaying()) aSource->Stop();
}

// ---- Reset ----

void PoliceCarController::OnPoliceCarReset() {
  if (rbPolice) rbPolice->SetIsKinematic(true);
  transform()->SetPosition(initPosition);
  transform()->SetEulerAngles(initRotation);
  isRuning = false;
  if (agent) {
    agent->SetIsStopped(true);
    agent->SetVelocity(Vector3::zero);
  }
  Park();
  StopSound();
  policeCarCount = 0;
  isSoundEnebled = false;
  isResetCalled = false;
}

void PoliceCarController::Describe(TypeBuilder<PoliceCarController>& b) {
  using P = PoliceCarController;
  b.EventField("OnPoliceCaught", OnPoliceCaught);
  b.Field("playerTrans", &playerTrans);
  b.Field("policeCarCount", &policeCarCount);
  b.Field("isMissionAborted", &isMissionAborted);
  b.Field("aSource", &P::aSource);
  b.Field("initPosition", &P::initPosition);
  b.Field("initRotation", &P::initRotation);
  b.Field("isRuning", &P::isRuning);
  b.Field("spinSpeed", &P::spinSpeed);
  b.Field("agent", &P::agent);
  b.Field("isSoundEnebled", &P::isSoundEnebled);
  b.Field("isResetCalled", &P::isResetCalled);
  b.Field("rbPolice", &P::rbPolice);
  b.Field("wheels", &P::wheels);
  b.Op("PlaySound", &P::PlaySound);
  b.Op("StopSound", &P::StopSound);
  b.Op("OnPoliceCarReset", &P::OnPoliceCarReset);
}

HS_REGISTER(PoliceCarController);

}  // namespace hs::game
