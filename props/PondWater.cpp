/*
 * Slows ridden bodies on each physics step they spend in the trigger and adds up their time per
 * fall recovery; reaching the limit or leaving the water discards that count.
 */
#include "props/PondWater.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "rides/FallRecovery.h"

namespace hs::game {

void PondWater::OnTriggerStay(Collider* other) {
  Rigidbody* body = other->attachedRigidbody();
  if (!body || body->isKinematic()) return;
  auto* recovery = body->gameObject()->GetComponent<FallRecovery>();
  if (!recovery) return;
  Wading& w = wading_[recovery];
  // A body with several colliders in the water is slowed once a step.
  if (w.lastStep == Time::fixedTime()) return;
  w.lastStep = Time::fixedTime();
  const float dt = Time::fixedDeltaTime();
  // With a step of 0.02 s and the default slowing, the factor is 1 - 2.5 * 0.02 = 0.95; the floor
  // of 0 keeps a long step from reversing the motion.
  body->SetVelocity(body->velocity() * std::max(0.f, 1 - slowing * dt));
  w.seconds += dt;
  if (w.seconds < fallAfter) return;
  // This ends the life of w, which must not be used below.
  wading_.erase(recovery);
  ++falls;
  recovery->ReturnToRoad();
}

void PondWater::OnTriggerExit(Collider* other) {
  Rigidbody* body = other->attachedRigidbody();
  if (!body) return;
  if (auto* recovery = body->gameObject()->GetComponent<FallRecovery>()) wading_.erase(recovery);
}

void PondWater::Describe(TypeBuilder<PondWater>& b) {
  b.Field("slowing", &PondWater::slowing);
  b.Field("fallAfter", &PondWater::fallAfter);
  b.Field("falls", &PondWater::falls);
}

HS_REGISTER(PondWater);

}  // namespace hs::game
