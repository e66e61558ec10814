/*
 * Takes a police car through parking, chase, catch and return. Once isRuning is set, each frame
 * checks first whether the player is hidden and then whether the wanted level is up, before it
 * frees the car and renews the agent's destination. Contact handlers end the chase through Caught,
 * which tells listeners by event, and the reset event brings back the pose stored in Start. The
 * player's transform, the siren count and the abort flag are static, so the cars share them.
 */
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
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Time.h"

namespace hs::game {

namespace {

constexpr float kSirenMaxDistance = 150.f;

}  // namespace

void PoliceCarController::Start() {
  ComponentsControllerEvents::OnResetEvent.Subscribe(this, &PoliceCarController::OnPoliceCarReset);
  if (!aSource) aSource = GetComponent<AudioSource>();
  if (aSource) {
    aSource->SetMaxDistance(kSirenMaxDistance);
    aSource->SetMinDistance(0);
  }
  if (!rbPolice) rbPolice = GetComponent<Rigidbody>();
  // The pose is stored before any chase can move the car, because the reset puts it back here.
  initPosition = transform()->position();
  initRotation = transform()->eulerAngles();
  if (!agent) agent = GetComponent<NavMeshAgent>();
  if (agent) agent->SetAutoBraking(true);
  // A parked car is kinematic so that forces and hits don't shift it; Update lifts this once the
  // chase is on.
  if (rbPolice) rbPolice->SetIsKinematic(true);
}

void PoliceCarController::Update() {
  // Comes before the early returns so that the wheels turn whenever the agent moves, even when the
  // car merely runs on to its last destination.
  SpinWheels();
  if (!playerTrans || !isRuning) return;
  // Only the agent is halted here. isRuning stays set, so the chase resumes by itself in the first
  // frame after the flag clears.
  if (PlayerHidingScript::isPlayerHided) {
    if (agent && !agent->isStopped()) agent->SetIsStopped(true);
    return;
  }
  // A car sent while the wanted level is clear runs on to where it was last sent.
  if (IllegalRideDetection::trafficCounter <= 0) return;
  if (agent && agent->isStopped()) agent->SetIsStopped(false);
  if (rbPolice && rbPolice->isKinematic()) rbPolice->SetIsKinematic(false);
  // The count is compared before it is raised, so 0, 1, 2 and 3 pass and a fifth car stays silent.
  // isSoundEnebled keeps one car from being counted again every frame.
  if (policeCarCount <= kMaxSirenCount && !isSoundEnebled) {
    PlaySound();
    ++policeCarCount;
    isSoundEnebled = true;
  }
  if (agent) agent->SetDestination(playerTrans->position());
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
    // The velocity is cleared too, so that no leftover motion carries the car off its start or
    // keeps the wheels spinning.
    agent->SetVelocity(Vector3::zero);
  }
  StopSound();
  // The count is shared, so every car's handler sets it to 0 again, which does no harm.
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
