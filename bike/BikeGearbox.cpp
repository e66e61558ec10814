#include "bike/BikeGearbox.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace hs::game {

BikeGearbox::Shift BikeGearbox::Automatic(int gear, float accel, float speed, float motorRPM, bool brake,
                                          float shiftUpRPM, float shiftDownRPM) {
  // Pulling away and pulling back at a standstill pick gear 1 or reverse; their speed tests
  // belong to them, so a faster ride in those gears keeps its gear.
  if (gear == 0 && accel > 0) return speed < 5 ? Shift::Up : Shift::None;
  if (gear == 1 && accel < 0) return speed < 1 ? Shift::Down : Shift::None;
  if (motorRPM > shiftUpRPM && accel > 0 && speed > 10 && !brake) return Shift::Up;
  if (motorRPM < shiftDownRPM && gear > 1) return Shift::Down;
  return Shift::None;
}

int BikeGearbox::EfficiencyIndex(float motorRPM, float tableStep) {
  const int k = static_cast<int>(motorRPM / tableStep);
  return Mathf::Clamp(k, 0, kEfficiencyEntries - 1);
}

float BikeGearbox::NextMotorRPM(float motorRPM, float wheelRPM, float ratio) {
  const float next = 0.95f * motorRPM + 0.05f * std::fabs(wheelRPM * ratio);
  return next > kMaxRPM ? kOverRevRPM : next;
}

}  // namespace hs::game
