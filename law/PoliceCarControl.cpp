/*
 * Chases by writing velocities straight to a rigid body, with no path finding around obstacles. A
 * physics step that has no target is spent on looking one up, and steering starts on a later step.
 */
#include "law/PoliceCarControl.h"

#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Log.h"

namespace hs::game {

namespace {

std::string Text(const Vector3& v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

}  // namespace

void PoliceCarControl::FixedUpdate() {
  if (!target) {
    target = GameObject::FindWithTag("Player");
    return;
  }
  if (!body) return;
  Log::Error(target->name());
  const Vector3 away = (transform()->position() - target->transform()->position()).normalized();
  const Vector3 forward = transform()->forward();
  // On level ground this y component is the sine of the angle between heading and target, and its
  // sign gives the side to turn to: 0 dead ahead, the full rotatingSpeed at 90 degrees.
  body->SetAngularVelocity({0, Vector3::Cross(away, forward).y * rotatingSpeed, 0});
  if (body->velocity().x == 0) Log::Error("Velocity is zero");
  const Vector3 velocity = forward * speed;
  Log::Error(Text(velocity));
  body->SetVelocity(velocity);
}

void PoliceCarControl::Describe(TypeBuilder<PoliceCarControl>& b) {
  using P = PoliceCarControl;
  b.Field("speed", &P::speed);
  b.Field("rotatingSpeed", &P::rotatingSpeed);
  b.Field("target", &P::target);
  b.Field("body", &P::body);
}

HS_REGISTER(PoliceCarControl);

}  // namespace hs::game
