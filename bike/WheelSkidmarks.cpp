/*
 * Turns sideways slip into a chain of mark sections, one per physics step. The index returned by
 * AddSkidMark is passed back on the next step to join the two; resetting it to -1 ends the strip,
 * so the next slide starts a separate one.
 */
#include "bike/WheelSkidmarks.h"

#include <cmath>

#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"

namespace hs::game {

void WheelSkidmarks::Start() {
  skidCaller = transform()->root()->gameObject();
  wheel_col = GetComponent<WheelCollider>();
  skidmarks = FindObjectOfType<Skidmarks>();
  if (!skidmarks) Log::Info("No skidmarks object found. Skidmarks will not be drawn");
}

void WheelSkidmarks::FixedUpdate() {
  WheelHit hit;
  const float slip = wheel_col->GetGroundHit(hit) ? std::fabs(hit.sidewaysSlip) : 0.f;
  // A wheel off the ground counts as slip 0, which ends the strip under the default threshold.
  if (slip <= startSlipValue || !skidmarks) {
    lastSkidmark = -1;
    return;
  }
  // Laid a little ahead, where the wheel will be when the mesh is drawn.
  const auto* body = skidCaller->GetComponent<Rigidbody>();
  const Vector3 velocity = body ? body->velocity() : Vector3::zero;
  // At a speed of 20 and a step of 0.02 this is 0.8 ahead.
  const Vector3 at = hit.point + velocity * (2 * Time::fixedDeltaTime());
  lastSkidmark = skidmarks->AddSkidMark(at, hit.normal, slip * 0.5f, lastSkidmark);
}

void WheelSkidmarks::Describe(TypeBuilder<WheelSkidmarks>& b) {
  using W = WheelSkidmarks;
  b.Field("skidCaller", &W::skidCaller);
  b.Field("startSlipValue", &W::startSlipValue);
  b.Field("skidmarks", &W::skidmarks);
  b.Field("lastSkidmark", &W::lastSkidmark);
  b.Field("wheel_col", &W::wheel_col);
}

HS_REGISTER(WheelSkidmarks);

}  // namespace hs::game
