/*
 * Samples the input state once per frame into public fields that the registry exposes by name.
 * Counters add up press and release edges over the object's life, while the held flags, the axis
 * and the mouse position are overwritten with the current frame's value.
 */
#include "scenes/runner/RunnerInputProbe.h"

#include "platform/input/Input.h"

namespace hs {

void RunnerInputProbe::Describe(TypeBuilder<RunnerInputProbe>& b) {
  b.Field("rideDowns", &RunnerInputProbe::rideDowns)
      .Field("rideUps", &RunnerInputProbe::rideUps)
      .Field("rideHeldFrames", &RunnerInputProbe::rideHeldFrames)
      .Field("rideHeld", &RunnerInputProbe::rideHeld)
      .Field("eDowns", &RunnerInputProbe::eDowns)
      .Field("eUps", &RunnerInputProbe::eUps)
      .Field("shiftHeld", &RunnerInputProbe::shiftHeld)
      .Field("horizontal", &RunnerInputProbe::horizontal)
      .Field("jumpHeld", &RunnerInputProbe::jumpHeld)
      .Field("touches", &RunnerInputProbe::touches)
      .Field("touchX", &RunnerInputProbe::touchX)
      .Field("mouseX", &RunnerInputProbe::mouseX)
      .Field("mouseY", &RunnerInputProbe::mouseY)
      .Field("mouseDowns", &RunnerInputProbe::mouseDowns)
      .Field("mouseHeld", &RunnerInputProbe::mouseHeld);
}

HS_REGISTER(RunnerInputProbe);

void RunnerInputProbe::Update() {
  // A press adds one here on the frame it begins, whereas rideHeldFrames below grows on each frame
  // the button is down, so the two together tell a tap from a hold.
  rideDowns += Input::GetVirtualButtonDown("Ride") ? 1 : 0;
  rideUps += Input::GetVirtualButtonUp("Ride") ? 1 : 0;
  rideHeld = Input::GetVirtualButton("Ride");
  rideHeldFrames += rideHeld ? 1 : 0;
  eDowns += Input::GetKeyDown(KeyCode::E) ? 1 : 0;
  eUps += Input::GetKeyUp(KeyCode::E) ? 1 : 0;
  shiftHeld = Input::GetKey(KeyCode::LeftShift);
  horizontal = Input::GetAxis("Horizontal");
  jumpHeld = Input::GetButton("Jump");
  touches = Input::touchCount();
  // Touch 0 is read only when a touch exists; with none, the last x stays readable after the
  // finger lifts.
  touchX = touches > 0 ? Input::GetTouch(0).position.x : touchX;
  const Vector3 mouse = Input::mousePosition();
  mouseX = mouse.x;
  mouseY = mouse.y;
  mouseDowns += Input::GetMouseButtonDown(0) ? 1 : 0;
  mouseHeld = Input::GetMouseButton(0);
}

}  // namespace hs
