#pragma once
#include <array>

#include "base/GameNamespace.h"

namespace hs::game {

// The gearbox and engine rules of the bike controller that depend on plain numbers only.
class BikeGearbox {
 public:
  enum class Shift { None, Up, Down };
  static constexpr int kEfficiencyEntries = 22;
  static constexpr float kMaxRPM = 5500;
  static constexpr float kOverRevRPM = 5200;

  // The automatic gearbox's choice for one physics step.
  static Shift Automatic(int gear, float accel, float speed, float motorRPM, bool brake, float shiftUpRPM,
                         float shiftDownRPM);
  // The efficiency table entry for an engine speed: truncated, clamped to the table.
  static int EfficiencyIndex(float motorRPM, float tableStep);
  // The smoothed engine speed after one step, with the over-rev cut.
  static float NextMotorRPM(float motorRPM, float wheelRPM, float ratio);
};

}  // namespace hs::game
