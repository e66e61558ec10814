/*
 * Holds one bike's tuning as plain data, with defaults that stand until something overwrites them.
 * BikeControl keeps it by value as bikeSetting, and BikeSwitch hands its camera views and rider to
 * the bike camera when that bike is chosen. Describe registers every field under its own member
 * name, so a new field needs a line there as well.
 */
#pragma once
#include <vector>

#include "base/GameNamespace.h"
#include "bike/HitGround.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/runtime/Transform.h"

namespace hs::game {

// The bike's tuning and the placements the controller and its companions move.
struct BikeSetting {
  static constexpr const char* kRecordName = "BikeSetting";
  bool showNormalGizmos = false;
  std::vector<HitGround> hitGround;
  Ref<Transform> bikerMan;
  std::vector<Ref<Transform>> cameraSwitchView;
  // The body mesh that leans and lifts.
  Ref<Transform> MainBody;
  // The steering head.
  Ref<Transform> bikeSteer;
  float maxWheelie = 40;
  float speedWheelie = 30;
  float slipBrake = 3;
  float springs = 35000;
  float dampers = 4000;
  float bikePower = 120;
  float shiftPower = 150;
  float brakePower = 8000;
  // Centre of mass while riding.
  Vector3 shiftCentre{0, -0.6f, 0};
  float maxSteerAngle = 30;
  float maxTurn = 1.5f;
  // Keep this below the engine speed left after an upshift, or the automatic gearbox would drop
  // straight back. With the default gears, going from 9 to 6 at 4000 settles towards 4000 * 6 / 9
  // = 2667, still above 1500.
  float shiftDownRPM = 1500;
  // BikeGearbox cuts the engine speed to 5200 once it passes 5500, so a threshold of 5500 or more
  // would never be exceeded.
  float shiftUpRPM = 4000;
  float idleRPM = 700;
  float stiffness = 1;
  bool automaticGear = true;
  // Entry 0 is reverse.
  std::vector<float> gears{-10, 9, 6, 4.5f, 3, 2.5f};
  float LimitBackwardSpeed = 60;
  float LimitForwardSpeed = 220;

  static void Describe(TypeBuilder<BikeSetting>& b) {
    using S = BikeSetting;
    b.Field("showNormalGizmos", &S::showNormalGizmos);
    b.Field("hitGround", &S::hitGround);
    b.Field("bikerMan", &S::bikerMan);
    b.Field("cameraSwitchView", &S::cameraSwitchView);
    b.Field("MainBody", &S::MainBody);
    b.Field("bikeSteer", &S::bikeSteer);
    b.Field("maxWheelie", &S::maxWheelie);
    b.Field("speedWheelie", &S::speedWheelie);
    b.Field("slipBrake", &S::slipBrake);
    b.Field("springs", &S::springs);
    b.Field("dampers", &S::dampers);
    b.Field("bikePower", &S::bikePower);
    b.Field("shiftPower", &S::shiftPower);
    b.Field("brakePower", &S::brakePower);
    b.Field("shiftCentre", &S::shiftCentre);
    b.Field("maxSteerAngle", &S::maxSteerAngle);
    b.Field("maxTurn", &S::maxTurn);
    b.Field("shiftDownRPM", &S::shiftDownRPM);
    b.Field("shiftUpRPM", &S::shiftUpRPM);
    b.Field("idleRPM", &S::idleRPM);
    b.Field("stiffness", &S::stiffness);
    b.Field("automaticGear", &S::automaticGear);
    b.Field("gears", &S::gears);
    b.Field("LimitBackwardSpeed", &S::LimitBackwardSpeed);
    b.Field("LimitForwardSpeed", &S::LimitForwardSpeed);
  }
};

}  // namespace hs::game
