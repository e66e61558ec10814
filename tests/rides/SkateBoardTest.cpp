/*
 * Sets keys, axes and the rigidbody's velocity on a small skateboard scene, runs one frame at a
 * time and checks how the board's behaviours respond. The fixture builds the scene when it is
 * loaded and keeps plain pointers to its parts, which the tests then read: torques from the
 * wheels, parameters from the animator and public fields from the behaviours. Input is shared
 * static state, so the fixture overrides ResetOutside() to clear it.
 */
#include <map>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "rides/SkateBoardAnimationControl.h"
#include "rides/SkateBoardController.h"
#include "rides/SkateBoardWheels.h"
#include "tests/support/SceneFixture.h"

namespace hs::game::test {
namespace {

// On() joins names in this order, so moving an entry changes the strings that the state test
// expects, such as "Start StartRunning".
constexpr const char* kStates[] = {"Start", "StartRunning", "StartRun", "CrouchRun", "StandRun", "Break", "Idle"};

// A board with its four wheels, a rider animator and the three skateboard behaviours.
class SkateBoardTest : public hs::test::SceneFixture {
 protected:
  // These pointers own nothing and stay null until the "Board" builder has run, so a test may use
  // them only after SetUp() has loaded the scene.
  SkateBoardWheels* wheels = nullptr;
  SkateBoardAnimationControl* states = nullptr;
  SkateBoardController* speed = nullptr;
  Animator* animator = nullptr;
  Rigidbody* body = nullptr;
  InputSystem input;

  void SetUp() override {
    SceneFixture::SetUp();
    AddSystem(&input);
    Register("Board", [this](Scene&) { Build(); });
    Load("Board");
  }
  void ResetOutside() override { Input::Reset(); }
  void Build() {
    GameObject* board = GameObject::Create("Board");
    body = board->AddComponent<Rigidbody>();
    wheels = board->AddComponent<SkateBoardWheels>();
    // The three forces differ so that a mix-up shows: a throttle of -0.5 must give -0.5 * 6 = -3,
    // a steer input of -0.5 must give -0.5 * 20 = -10, and the brake must read 4.
    wheels->MotorForce = 6;
    wheels->SteerForce = 20;
    wheels->BreakForce = 4;
    for (auto field : {&SkateBoardWheels::FR_L_Wheel, &SkateBoardWheels::FR_R_Wheel, &SkateBoardWheels::RE_L_Wheel,
                       &SkateBoardWheels::RE_R_Wheel})
      (wheels->*field) = GameObject::Create("Wheel", board->transform())->AddComponent<WheelCollider>();
    GameObject* rider = GameObject::Create("Rider", board->transform());
    animator = rider->AddComponent<Animator>();
    for (const char* s : kStates) animator->AddParameter(s, AnimatorParameterType::Bool);
    animator->AddParameter("Forward", AnimatorParameterType::Float);
    animator->AddParameter("Run", AnimatorParameterType::Trigger);
    speed = rider->AddComponent<SkateBoardController>();
    speed->root = board;
    states = board->AddComponent<SkateBoardAnimationControl>();
    states->animator = animator;
    states->rb = body;
  }
  // The state bools that are set, joined by blanks.
  std::string On() const {
    std::string on;
    for (const char* s : kStates)
      if (animator->GetBool(s)) on += on.empty() ? s : std::string(" ") + s;
    return on;
  }
};

// The brake depends on the vertical axis alone: steering without throttle keeps it at 4, and so
// does Space, while throttle in either direction releases it to 0.
TEST_F(SkateBoardTest, RearWheelsBrakeWheneverNoThrottleIsGiven) {
  const struct {
    float v, h, motor, steer, brake;
    bool space;
  } cases[] = {
      {0, 0, 0, 0, 4, false}, {0, 0, 0, 0, 4, true},        {0, -0.5f, 0, -10, 4, false},
      {1, 0, 6, 0, 0, false}, {-0.5f, 1, -3, 20, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "v " << c.v << " h " << c.h << " space " << c.space);
    Input::SetAxis("Vertical", c.v);
    Input::SetAxis("Horizontal", c.h);
    Input::SetKey(KeyCode::Space, c.space);
    Frames(1);
    for (WheelCollider* rear : {wheels->RE_L_Wheel.get(), wheels->RE_R_Wheel.get()}) {
      EXPECT_FLOAT_EQ(rear->motorTorque(), c.motor);
      EXPECT_FLOAT_EQ(rear->brakeTorque(), c.brake);
    }
    for (WheelCollider* front : {wheels->FR_L_Wheel.get(), wheels->FR_R_Wheel.get()}) {
      EXPECT_FLOAT_EQ(front->steerAngle(), c.steer);
      EXPECT_FLOAT_EQ(front->brakeTorque(), 0);
    }
  }
}

TEST_F(SkateBoardTest, RiderStatesFollowTheKeysAndTheBoardsMotion) {
  // The steps form one sequence on the same board, so their order matters. StartRunning stays set
  // once the push-off has set it, and the last two steps have equal input but differ in Break,
  // which lasts a single frame.
  const struct {
    const char* step;
    bool up, space;
    Vector3 velocity;
    const char* on;
    bool running, onBoard;
  } steps[] = {
      {"idle before pushing off", false, false, {}, "Idle", false, false},
      {"up pushes off", true, false, {0, 0, 2}, "Start StartRunning", true, true},
      {"space with up held", true, true, {0, 0, 2}, "StartRunning StandRun", true, true},
      {"up released while moving", false, false, {0, 0, 2}, "StartRunning StartRun CrouchRun", true, true},
      {"space while moving", false, true, {0, 0, 2}, "StartRunning StandRun", true, true},
      {"standing still", false, false, {}, "StartRunning Break Idle", false, false},
      {"off the board", false, false, {}, "StartRunning Idle", false, false},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    Input::SetKey(KeyCode::UpArrow, s.up);
    Input::SetKey(KeyCode::Space, s.space);
    body->SetVelocity(s.velocity);
    Frames(1);
    EXPECT_EQ(On(), s.on);
    EXPECT_EQ(states->isRunning, s.running);
    EXPECT_EQ(states->onSkateBoard, s.onBoard);
  }
}

TEST_F(SkateBoardTest, SpeedFeedsForwardAndAnUpPressFiresRun) {
  // Forward is a tenth of the speed, so 12 gives 1.2. Motion alone must not fire Run; only the key
  // going down between the two frames does.
  body->SetVelocity(Vector3(0, 0, 12));
  Frames(1);
  EXPECT_NEAR(speed->forward, 1.2f, 1e-4);
  EXPECT_NEAR(animator->GetFloat("Forward"), 1.2f, 1e-4);
  EXPECT_FALSE(animator->GetTrigger("Run"));
  Input::SetKey(KeyCode::UpArrow, true);
  Frames(1);
  EXPECT_TRUE(animator->GetTrigger("Run"));
}

}  // namespace
}  // namespace hs::game::test
