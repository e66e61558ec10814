/*
 * Turns pointer presses and releases on the riding controls into calls on the bike camera. One
 * helper wires each control: a press switches the bike to touch mode and starts the operation, and
 * a release ends it, then checks whether touch mode is still needed.
 */
#include "scenes/city/RidingButtons.h"

#include <functional>

#include "bike/BikeCamera.h"
#include "bike/BikeControl.h"
#include "platform/ui/EventTrigger.h"

namespace scenes {
namespace {

using Operation = std::function<void(game::BikeCamera*, bool held)>;

bool AnyHeld(const game::BikeControl& bike) {
  return bike.accelFwd != 0 || bike.accelBack != 0 || bike.steerAmount != 0 || bike.brake || bike.shift;
}

// While `control` is held, `operation` acts with held = true; its release undoes it.
void Hold(hs::EventTrigger* control, game::BikeCamera* camera, Operation operation) {
  control->onPointerDown.Subscribe(camera, [camera, operation](const hs::PointerEventData&) {
    // Read at each event, not when binding, so a bike set or swapped later is the one that
    // responds.
    game::BikeControl* bike = camera->bikeScript;
    if (!bike) return;
    bike->controlMode = game::ControlMode::touch;
    operation(camera, true);
  });
  control->onPointerUp.Subscribe(camera, [camera, operation](const hs::PointerEventData&) {
    game::BikeControl* bike = camera->bikeScript;
    if (!bike) return;
    operation(camera, false);
    // Checked after the operation has ended its own input: with throttle and steering both held,
    // letting go of steering leaves accelFwd non-zero, so touch mode stays.
    if (!AnyHeld(*bike)) bike->controlMode = game::ControlMode::simple;
  });
}

}  // namespace

void RidingButtons::Bind(const CityInterfaceBuilder::RidingControls& c, game::BikeCamera* camera) {
  Hold(c.accelerate, camera, [](game::BikeCamera* b, bool held) { b->BikeAccelForward(held ? 1.f : 0.f); });
  Hold(c.brake, camera, [](game::BikeCamera* b, bool held) { b->BikeAccelBack(held ? -1.f : 0.f); });
  Hold(c.handBrake, camera, [](game::BikeCamera* b, bool held) { b->BikeHandBrake(held); });
  Hold(c.nitro, camera, [](game::BikeCamera* b, bool held) { b->BikeShift(held); });
  Hold(c.steerLeft, camera, [](game::BikeCamera* b, bool held) { b->BikeSteer(held ? -1.f : 0.f); });
  Hold(c.steerRight, camera, [](game::BikeCamera* b, bool held) { b->BikeSteer(held ? 1.f : 0.f); });
}

}  // namespace scenes
