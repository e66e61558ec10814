/*
 * Prints a log of one continuous bike ride for reading by eye: settling, full throttle, steering,
 * coasting and braking. Nothing is compared with expected values, and each phase starts from the
 * speed and pose the previous one left.
 */
#include <cstdio>

#include "tests/core/bike/BikeScene.h"

namespace game::test {
namespace {

using BikeRideTest = BikeScene;

TEST_F(BikeRideTest, Explore) {
  Load();
  // Printed before any time has run, then again after one second, to show how the wheels' ground
  // contact changes as the bike settles.
  for (auto& w : bike->wheels) std::printf("wheel %s at %s grounded=%d body=%p enabled=%d\n", w.collider->gameObject()->name().c_str(), w.collider->transform()->position().ToString().c_str(), w.collider->isGrounded(), (void*)w.collider->attachedRigidbody(), w.collider->isActiveAndEnabled());
  Run(1);
  for (auto& w : bike->wheels) std::printf("wheel %s at %s grounded=%d\n", w.collider->gameObject()->name().c_str(), w.collider->transform()->position().ToString().c_str(), w.collider->isGrounded());
  std::printf("rest y=%.3f gear=%d\n", body->position().y, bike->currentGear);
  Ride(1);
  // Forty steps of 0.5 s give 20 s of full throttle, printed as t=0.5 to t=20.0.
  for (int i = 0; i < 40; ++i) {
    Run(0.5f);
    std::printf("t=%.1f v=%.2f speed=%.1f gear=%d rpm=%.0f wheelrpm=%.0f torque=%.0f y=%.3f pitch=%.1f roll=%.1f\n", 0.5f * (i + 1), Speed(),
                bike->speed, bike->currentGear, bike->motorRPM, bike->wheels[1].collider->rpm(),
                bike->wheels[1].collider->motorTorque(), body->position().y, body->rotation().eulerAngles().x,
                body->rotation().eulerAngles().z);
  }
  // Half throttle with steering for 12 steps of 0.25 s, or 3 s, entered at the speed reached
  // above. The printed time restarts in each phase.
  Ride(0.5f, 1);
  for (int i = 0; i < 12; ++i) {
    Run(0.25f);
    std::printf("steer t=%.2f v=%.2f yaw=%.1f roll=%.1f pitch=%.1f lean=%.1f steerAngle=%.1f x=%.1f\n", 0.25f * (i + 1), Speed(), body->rotation().eulerAngles().y, body->rotation().eulerAngles().z, body->rotation().eulerAngles().x, bike->MotorRotation, bike->wheels[0].collider->steerAngle(), body->position().x);
  }
  Ride(0);
  for (int i = 0; i < 8; ++i) { Run(0.25f); std::printf("coast t=%.2f v=%.2f\n", 0.25f * (i + 1), Speed()); }
  // Negative input for 5 s. Speed, gear and z are printed together, so slowing down can be told
  // from rolling backwards.
  Ride(-1);
  for (int i = 0; i < 20; ++i) {
    Run(0.25f);
    std::printf("brake t=%.2f v=%.2f gear=%d z=%.1f\n", 0.25f * (i + 1), Speed(), bike->currentGear, body->position().z);
  }
}

}  // namespace
}  // namespace game::test
