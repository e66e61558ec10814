/*
 * Covers two camera rigs and the touch field that steers one of them. A drag goes from the Input
 * state through FixedTouchField into the static FreeLookCam::touchLook, which turns the rig
 * sideways and tilts its pivot. CarCam leaves its parent car at start and then trails it in fixed
 * steps. Some tests run whole frames to check that chain, while others set touchLook or the car's
 * velocity and call the update method themselves.
 */
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerEventData.h"
#include "rides/CarCam.h"
#include "rides/FixedTouchField.h"
#include "rides/FreeLookCam.h"
#include "tests/support/SceneFixture.h"

namespace hs::game::test {
namespace {

// A touch field, the walking camera rig (rig -> pivot -> camera) and a trailing rig under a car.
class FollowCameraTest : public hs::test::SceneFixture {
 protected:
  FixedTouchField* field = nullptr;
  FreeLookCam* look = nullptr;
  CarCam* trail = nullptr;
  Rigidbody* car = nullptr;
  InputSystem input;

  void SetUp() override {
    SceneFixture::SetUp();
    AddSystem(&input);
    // Only registers the builder; the objects and the pointers to them come into being when Load
    // runs it.
    Register("Cameras", [this](Scene&) { Build(); });
    Load("Cameras");
  }
  // The simulated touches and mouse position are static and would otherwise carry over into the
  // next test.
  void ResetOutside() override { Input::Reset(); }
  void Build() {
    // Created first, so that its drag is there when the rig turns in the same frame.
    field = GameObject::Create("TouchField")->AddComponent<FixedTouchField>();
    GameObject* rig = GameObject::Create("LookRig");
    GameObject* pivot = GameObject::Create("Pivot", rig->transform());
    GameObject::Create("View", pivot->transform())->AddComponent<Camera>();
    look = rig->AddComponent<FreeLookCam>();
    // The scene has no player object, so automatic targeting is switched off.
    look->autoTargetPlayer = false;

    GameObject* body = GameObject::Create("Car");
    car = body->AddComponent<Rigidbody>();
    // Without gravity the car keeps the velocity that a test gives it.
    car->SetUseGravity(false);
    GameObject* trailRig = GameObject::Create("TrailRig", body->transform());
    trailRig->transform()->SetLocalEulerAngles(Vector3(0, 45, 0));
    trail = trailRig->AddComponent<CarCam>();
  }
  static PointerEventData Pointer(int id, Vector2 at) {
    PointerEventData e;
    e.pointerId = id;
    e.position = at;
    return e;
  }
  // Euler angles are read as 0 to 360, so tests with a left turn pass this through DeltaAngle: a
  // turn of -3 may read as 357.
  float Yaw() const { return look->transform()->localEulerAngles().y; }
};

TEST_F(FollowCameraTest, TouchDragIsMeasuredFrameToFrameAndStopsOnRelease) {
  // The event only marks the press. The finger's position is read from Input each frame, so each
  // step must set the touch as well.
  field->OnPointerDown(Pointer(0, Vector2(400, 300)));
  Input::SetTouch(0, Vector2(400, 300), TouchPhase::Began);
  Frames(1);
  EXPECT_EQ(field->TouchDist, Vector2::zero);
  Input::SetTouch(0, Vector2(500, 300), TouchPhase::Moved);
  Frames(1);
  EXPECT_EQ(field->TouchDist, Vector2(100, 0));
  EXPECT_EQ(FreeLookCam::touchLook, Vector2(100, 0));
  EXPECT_NEAR(Yaw(), 7.5f, 1e-3) << "100 px x 0.05 x 1.5";
  // Against the previous frame, not the point where the finger went down.
  Input::SetTouch(0, Vector2(520, 300), TouchPhase::Moved);
  Frames(1);
  EXPECT_EQ(field->TouchDist, Vector2(20, 0));
  // The earlier 7.5 plus 20 x 0.05 x 1.5 = 1.5.
  EXPECT_NEAR(Yaw(), 9.f, 1e-3);
  field->OnPointerUp(Pointer(0, Vector2(520, 300)));
  // The finger is 80 px further on, but the field has already been released and must not report
  // that distance.
  Input::SetTouch(0, Vector2(600, 300), TouchPhase::Ended);
  Frames(1);
  EXPECT_EQ(field->TouchDist, Vector2::zero);
  Frames(1);
  EXPECT_NEAR(Yaw(), 9.f, 1e-3);
}

TEST_F(FollowCameraTest, MouseDragTurnsTheRigAndHidingTheFieldDropsTheDrag) {
  Input::SetMousePosition(Vector2(100, 100));
  Frames(1);
  field->OnPointerDown(Pointer(PointerEventData::kMousePointerId, Vector2(100, 100)));
  Input::SetMousePosition(Vector2(60, 100));
  Frames(1);
  EXPECT_EQ(field->TouchDist, Vector2(-40, 0));
  EXPECT_NEAR(Mathf::DeltaAngle(0, Yaw()), -3.f, 1e-3);
  // No pointer-up event arrives here, so hiding the field must itself end the press and clear the
  // shared drag. Otherwise the rig would go on turning by the last distance.
  field->gameObject()->SetActive(false);
  EXPECT_FALSE(field->Pressed);
  EXPECT_EQ(FreeLookCam::touchLook, Vector2::zero);
  Frames(3);
  EXPECT_NEAR(Mathf::DeltaAngle(0, Yaw()), -3.f, 1e-3);
}

TEST_F(FollowCameraTest, VerticalDragsTiltThePivotWithinTheLimits) {
  // The rows build on each other and must stay in order. 100 px tilts by -7.5, then -200 adds 15
  // to give 7.5. The two large drags run into the limits of 75 and -45, and the last row shows
  // that pushing further past a limit changes nothing.
  const struct { float dragY, tilt; } cases[] = {{100, -7.5f}, {-200, 7.5f}, {-4000, 75}, {4000, -45}, {100, -45}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dragY);
    FreeLookCam::touchLook = Vector2(0, c.dragY);
    look->Update();
    EXPECT_NEAR(look->m_TiltAngle, c.tilt, 1e-3);
    EXPECT_NEAR(Mathf::DeltaAngle(0, look->pivot()->localEulerAngles().x), c.tilt, 1e-2);
  }
}

TEST_F(FollowCameraTest, NoTurningWhileTheGameTimeStands) {
  Time::SetTimeScale(0);
  FreeLookCam::touchLook = Vector2(100, 100);
  look->Update();
  EXPECT_FLOAT_EQ(look->m_LookAngle, 0);
  EXPECT_FLOAT_EQ(look->m_TiltAngle, 0);
  // touchLook still holds the same drag, so the only difference from the first call is the time
  // scale.
  Time::SetTimeScale(1);
  look->Update();
  EXPECT_NEAR(look->m_LookAngle, 7.5f, 1e-3);
}

TEST_F(FollowCameraTest, TrailingRigDetachesAndAimsByTheSpeedThreshold) {
  EXPECT_EQ(trail->transform()->parent(), nullptr);
  // The former parent is remembered as the car to follow.
  EXPECT_EQ(trail->car.get(), car->transform());
  // The car faces +z; it moves along +x. Below the threshold the rig turns to the car's facing,
  // from the threshold on to its travel.
  const struct { float speed, yaw; } cases[] = {{0.5f, 0}, {0.99f, 0}, {1.0f, 90}, {8, 90}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    // Each case starts again from 45 degrees, halfway between the two possible answers, so neither
    // can be met by standing still.
    trail->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    car->SetVelocity(Vector3(c.speed, 0, 0));
    // The turn is smoothed, so it takes many steps to come within half a degree of its goal.
    for (int i = 0; i < 120; ++i) trail->FixedUpdate();
    EXPECT_NEAR(trail->transform()->eulerAngles().y, c.yaw, 0.5f);
  }
}

TEST_F(FollowCameraTest, TrailingRigCatchesUpWithTheCar) {
  // The rig is no longer a child of the car, so this move leaves it at x = 0 until its own step.
  car->transform()->SetPosition(Vector3(10, 0, 0));
  car->SetVelocity(Vector3::zero);
  trail->FixedUpdate();
  // A fifth of the way (10 x 0.02) in one step.
  EXPECT_NEAR(trail->transform()->position().x, 2, 1e-3);
}

}  // namespace
}  // namespace hs::game::test
