/*
 * Once per frame the camera looks up the bike on its target, refreshes the dashboard from it and
 * then places itself: behind the bike, at a fixed view or, during a crash, where it already
 * stands, turned to the rider. Control also flows the other way: the on-screen buttons write their
 * amounts into BikeControl fields, which the bike picks up in its next physics step. The lookup in
 * Update has to come first, since the dashboard, the reset and the camera placement work through
 * the references it fills.
 */
#include "bike/BikeCamera.h"

#include <string>

#include "bike/PoliceLights.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"

namespace hs::game {

namespace {

constexpr float kResetPause = 2;
// How far in front of a wall the chase camera stops.
constexpr float kWallClearance = 0.3f;

}  // namespace

// In manual mode gear 0 stands for both reverse and neutral, and NeutralGear tells them apart. In
// automatic mode a near standstill shows N whatever the gear: gear 3 at speed 0.5 gives a white N,
// at speed 40 a green 3.
BikeCamera::GearDisplay BikeCamera::GearFor(const BikeControl& bike) {
  const std::string number = std::to_string(bike.currentGear);
  if (bike.bikeSetting.automaticGear) {
    if (bike.speed <= 1) return {"N", Color::white};
    return bike.currentGear >= 1 ? GearDisplay{number, Color::green} : GearDisplay{"R", Color::red};
  }
  if (bike.NeutralGear) return {"N", Color::white};
  return bike.currentGear == 0 ? GearDisplay{"R", Color::red} : GearDisplay{number, Color::green};
}

void BikeCamera::Start() {
  if (!target) return;
  bikeScript = target->GetComponent<BikeControl>();
  myRigidbody = target->GetComponent<Rigidbody>();
  // The bike's own settings replace any views and rider set on the camera before, so they must be
  // filled in before Start runs.
  cameraSwitchView = bikeScript->bikeSetting.cameraSwitchView;
  BikerMan = bikeScript->bikeSetting.bikerMan;
}

void BikeCamera::Update() {
  if (!target) return;
  const float dt = Time::deltaTime();
  // Looked up again so that a target changed after Start is followed; the views and the rider stay
  // those of the first target.
  bikeScript = target->GetComponent<BikeControl>();
  myRigidbody = target->GetComponent<Rigidbody>();
  DebugKeys();
  restTime = Mathf::MoveTowards(restTime, 0, dt);
  ShowBikeUI();
  // The view widens with speed: 60 degrees at rest, 68.2 at speed 82, and 90 from speed 300 on.
  if (auto* camera = GetComponentInChildren<Camera>())
    camera->SetFieldOfView(Mathf::Clamp(bikeScript->speed / 10 + 60, 60.f, 90.f));
  if (Input::GetKeyDown(KeyCode::C)) CameraSwitch();
  if (bikeScript->crash) {
    if (BikerMan) transform()->LookAt(BikerMan->position());
    return;
  }
  // Also guards the index Switch - 1 in FixedView: a value outside the list falls back to the
  // chase view.
  if (Switch <= 0 || Switch > static_cast<int>(cameraSwitchView.size())) return Chase(dt);
  FixedView(dt);
}

void BikeCamera::DebugKeys() {
  if (Input::GetVirtualButtonDown("ReSpwan")) RestBike();
  if (Input::GetKeyDown(KeyCode::R)) SceneManager::LoadScene(SceneManager::GetActiveScene()->name());
  if (Input::GetKeyDown(KeyCode::E)) PoliceLightSwitch();
}

void BikeCamera::Chase(float dt) {
  // Only the yaw is damped, starting from the camera's present one; yVelocity carries the
  // damping's state from frame to frame.
  float yaw = transform()->eulerAngles().y;
  // With the game paused the frame time is 0 and the damping would divide by it.
  if (dt > 0) yaw = Mathf::SmoothDampAngle(yaw, target->eulerAngles().y, yVelocity, smooth, Mathf::Infinity, dt);
  transform()->SetEulerAngles(Vector3(Angle, yaw, 0));
  const Vector3 back = transform()->rotation() * Vector3::back;
  // The ray runs from above the bike outwards, so it finds the wall nearest the bike. With a
  // distance of 4.5 and a wall at 3 the camera stops at 2.7; a wall at 0.2 puts it on the pivot
  // itself.
  const Vector3 pivot = target->position() + Vector3(0, height, 0);
  RaycastHit hit;
  float reach = distance;
  // Trigger volumes hide nothing. A wall in the way pulls the camera in front of it, with room
  // for the near plane, so the view never reaches inside.
  if (Physics::Raycast(pivot, back, hit, distance, lineOfSightMask, QueryTriggerInteraction::Ignore))
    reach = Mathf::Max(0.f, hit.distance - kWallClearance);
  transform()->SetPosition(pivot + back * reach);
}

void BikeCamera::FixedView(float dt) {
  const Transform* view = cameraSwitchView[static_cast<size_t>(Switch - 1)];
  // The position snaps to the view while the rotation eases in, a tenth of the remaining turn in a
  // 0.02 s frame.
  transform()->SetPosition(view->position());
  transform()->SetRotation(Quaternion::Lerp(transform()->rotation(), view->rotation(), dt * 5));
}

void BikeCamera::ShowBikeUI() {
  const BikeControl& bike = *bikeScript;
  gearst = bike.currentGear;
  if (BikeUI.speedText) BikeUI.speedText->SetText(std::to_string(static_cast<int>(bike.speed)));
  if (BikeUI.GearText) {
    const GearDisplay gear = GearFor(bike);
    BikeUI.GearText->SetText(gear.text);
    BikeUI.GearText->SetColor(gear.color);
  }
  // 1000 rpm gives -125 and 5300 rpm reaches the stop at 90. The needle gets the negated angle.
  thisAngle = Mathf::Clamp(bike.motorRPM / 20 - 175, -180.f, 90.f);
  if (BikeUI.tachometerNeedle) BikeUI.tachometerNeedle->transform()->SetLocalEulerAngles(Vector3(0, 0, -thisAngle));
  if (BikeUI.barShiftGUI) BikeUI.barShiftGUI->transform()->SetLocalScale(Vector3(bike.powerShift / 100, 1, 1));
}

void BikeCamera::RestBike() {
  // An exact comparison works because MoveTowards in Update lands on 0 without passing it.
  if (restTime != 0) return;
  myRigidbody->AddForce(Vector3::up * restForce);
  BikeControl::StandUpright(myRigidbody);
  restTime = kResetPause;
}

// The relays need bikeScript set. Brake and shift set here last only in touch mode, because
// ReadInput overwrites both in the other mode.
void BikeCamera::BikeAccelForward(float amount) { bikeScript->accelFwd = amount; }
void BikeCamera::BikeAccelBack(float amount) { bikeScript->accelBack = amount; }
void BikeCamera::BikeSteer(float amount) { bikeScript->steerAmount = amount; }
void BikeCamera::BikeHandBrake(bool on) { bikeScript->brake = on; }
void BikeCamera::BikeShift(bool on) { bikeScript->shift = on; }

void BikeCamera::CameraSwitch() {
  // Compared before the step, so that a counter written out of range wraps instead of overflowing.
  Switch = Switch >= static_cast<int>(cameraSwitchView.size()) ? 0 : Switch + 1;
}

void BikeCamera::PoliceLightSwitch() {
  auto* lights = target->GetComponent<PoliceLights>();
  if (!lights) return;
  // PLValue holds the switch's own state and is flipped only when the bike has police lights; the
  // light follows it.
  PLValue = PLValue == 0 ? 1 : 0;
  lights->activeLight = PLValue == 1;
}

void BikeCamera::Describe(TypeBuilder<BikeCamera>& b) {
  using C = BikeCamera;
  b.Field("target", &C::target);
  b.Field("BikerMan", &C::BikerMan);
  b.Field("smooth", &C::smooth);
  b.Field("distance", &C::distance);
  b.Field("height", &C::height);
  b.Field("Angle", &C::Angle);
  b.Field("cameraSwitchView", &C::cameraSwitchView);
  b.Field("BikeUI", &C::BikeUI);
  b.Field("lineOfSightMask", &C::lineOfSightMask);
  b.Field("water", &C::water);
  b.Field("yVelocity", &C::yVelocity);
  b.Field("xVelocity", &C::xVelocity);
  b.Field("Switch", &C::Switch);
  b.Field("gearst", &C::gearst);
  b.Field("thisAngle", &C::thisAngle);
  b.Field("restTime", &C::restTime);
  b.Field("myRigidbody", &C::myRigidbody);
  b.Field("bikeScript", &C::bikeScript);
  b.Field("PLValue", &C::PLValue);
  b.Field("restForce", &C::restForce);
  b.Op("RestBike", &C::RestBike);
  b.Op("BikeAccelForward", &C::BikeAccelForward);
  b.Op("BikeAccelBack", &C::BikeAccelBack);
  b.Op("BikeSteer", &C::BikeSteer);
  b.Op("BikeHandBrake", &C::BikeHandBrake);
  b.Op("BikeShift", &C::BikeShift);
  b.Op("CameraSwitch", &C::CameraSwitch);
  b.Op("PoliceLightSwitch", &C::PoliceLightSwitch);
  b.Op("ShowBikeUI", &C::ShowBikeUI);
}

HS_REGISTER(BikeCamera);

}  // namespace hs::game
