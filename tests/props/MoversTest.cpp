#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "props/MenuCamera.h"
#include "props/ObjectSpinner.h"
#include "props/PropMovementScript.h"
#include "props/RotatingScript.h"
#include "tests/props/PropsFixture.h"

namespace hs::game::test {
namespace {

using MoversTest = PropsFixture;

TEST_F(MoversTest, SpinnerTurnsWhileTheCarMovesAndFreezesTheCarOnceItStandsStill) {
  GameObject* car = GameObject::Create("PoliceCar");
  auto* body = car->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  auto* spinner = GameObject::Create("Turntable")->AddComponent<ObjectSpinner>();
  spinner->spinSpeed = 30;
  spinner->policeCar = car;
  body->SetVelocity({0, 0, 1});
  Frames(1, 0.02f);
  ASSERT_EQ(spinner->policeCarRB.get(), body);
  const float turned = spinner->transform()->eulerAngles().y;
  EXPECT_NEAR(turned, 30 * 0.02f, 1e-3f);
  EXPECT_EQ(body->constraints(), RigidbodyConstraints::None);

  body->SetVelocity(Vector3::zero);
  Frames(5, 0.02f);
  EXPECT_NEAR(spinner->transform()->eulerAngles().y, turned, 1e-4f);
  EXPECT_TRUE(HasFlag(body->constraints(), RigidbodyConstraints::FreezeRotation));
  // Moving again turns the table, but the car stays frozen.
  body->SetVelocity({1, 0, 0});
  Frames(1, 0.02f);
  EXPECT_GT(spinner->transform()->eulerAngles().y, turned + 0.5f);
  EXPECT_TRUE(HasFlag(body->constraints(), RigidbodyConstraints::FreezeRotation));
}

TEST_F(MoversTest, RotatorTurnsAFixedAnglePerFrameAboutItsOwnAxis) {
  GameObject* sign = GameObject::Create("Sign");
  sign->transform()->SetEulerAngles({90, 0, 0});  // its own up now points along world -z
  auto* rotator = sign->AddComponent<RotatingScript>();
  rotator->yRotation = 1;
  Frames(3, 0.01f);
  EXPECT_NEAR(rotator->_currentRotation.x, 90, 1e-3f);
  Frames(3, 0.5f);  // frame time does not matter
  const Quaternion expected = Quaternion::Euler(90, 0, 0) * Quaternion::AngleAxis(30, Vector3::up);
  EXPECT_NEAR(Quaternion::Angle(sign->transform()->rotation(), expected), 0, 0.01f);
}

TEST_F(MoversTest, PropThresholdIsRaisedAndThePropJumpsBackWhenWithinItOnEveryAxis) {
  GameObject* crate = GameObject::Create("Crate");
  crate->transform()->SetPosition({0, 1, 0});
  auto* prop = crate->AddComponent<PropMovementScript>();
  prop->TrahsHold = 0.05f;
  prop->isMoving = true;
  prop->targetPosition = {0, 1, 10};
  prop->speed = 5;
  Frames(1, 0.1f);
  EXPECT_FLOAT_EQ(prop->TrahsHold, 0.15f);
  EXPECT_NEAR(crate->transform()->position().z, 0.5f, 1e-4f);
  // 0.2 from the target is not near enough; the next step lands within 0.15 and jumps back.
  crate->transform()->SetPosition({0, 1, 9.3f});
  Frames(1, 0.1f);
  EXPECT_NEAR(crate->transform()->position().z, 9.8f, 1e-4f);
  Frames(1, 0.1f);
  EXPECT_NEAR(crate->transform()->position().z, 0, 1e-4f);

  // Off by more than the threshold on one axis only: it keeps going.
  prop->targetPosition = {0.5f, 1, 0};
  crate->transform()->SetPosition({0.2f, 1, 0});
  prop->speed = 0;
  Frames(1, 0.1f);
  EXPECT_NEAR(crate->transform()->position().x, 0.2f, 1e-4f);
  // A larger threshold set by the scene stays.
  auto* wide = GameObject::Create("Wide")->AddComponent<PropMovementScript>();
  wide->TrahsHold = 0.4f;
  Frames(1);
  EXPECT_FLOAT_EQ(wide->TrahsHold, 0.4f);
}

TEST_F(MoversTest, PropTurnsTowardsItsTargetRotationAndStartsOver) {
  GameObject* fan = GameObject::Create("Fan");
  auto* prop = fan->AddComponent<PropMovementScript>();
  fan->transform()->SetLocalEulerAngles({0, 10, 0});
  prop->isRotating = true;
  prop->targetRotation = {0, 40, 0};
  prop->speedRotation = 1;
  // Same direction: only the length moves, by at most 1 a frame.
  Frames(1);
  EXPECT_NEAR(fan->transform()->localEulerAngles().y, 11, 1e-3f);
  Frames(28);
  EXPECT_NEAR(fan->transform()->localEulerAngles().y, 39, 1e-2f);
  Frames(1);  // 40 is within the threshold: back to the start
  EXPECT_NEAR(fan->transform()->localEulerAngles().y, 10, 1e-2f);
}

TEST_F(MoversTest, RotateTowardsTurnsByAtMostTheAngleAndChangesTheLengthByAtMostTheStep) {
  const float quarter = 3.14159265f / 2;
  struct Case {
    Vector3 from, to;
    float radians, length;
    Vector3 expected;
  };
  const Case cases[] = {
      {{2, 0, 0}, {0, 0, 2}, quarter / 2, 0, {std::sqrt(2.f), 0, std::sqrt(2.f)}},  // half way round
      {{2, 0, 0}, {0, 0, 4}, 2 * quarter, 1, {0, 0, 3}},                            // reaches the direction
      {{0, 0, 0}, {0, 3, 0}, 0.1f, 1, {0, 1, 0}},                                   // no direction: moves
      {{1, 0, 0}, {-1, 0, 0}, quarter, 0, {0, 0, 1}},                               // opposite: some way round
  };
  for (const Case& c : cases) {
    const Vector3 r = PropMovementScript::RotateTowards(c.from, c.to, c.radians, c.length);
    EXPECT_NEAR(r.magnitude(), c.expected.magnitude(), 1e-4f);
    if (c.from.x == 1) continue;  // for opposite directions any perpendicular is right
    EXPECT_NEAR(Vector3::Distance(r, c.expected), 0, 1e-4f) << r.x << "," << r.y << "," << r.z;
  }
}

TEST_F(MoversTest, MenuCameraKeepsLookingAtItsTargetWhileItCircles) {
  GameObject* bike = GameObject::Create("Motorbike1");
  bike->transform()->SetPosition({0, 1, 0});
  GameObject* cam = GameObject::Create("MenuCamera");
  cam->transform()->SetPosition({0, 1, -5});
  cam->AddComponent<MenuCamera>()->target = bike;
  Frames(100, 0.05f);  // five units along its own right axis, turning all the way
  const Vector3 at = cam->transform()->position();
  EXPECT_GT(at.x, 3);  // it has slid round to the right of the bike, seen from behind
  const Vector3 toBike = (bike->transform()->position() - at).normalized();
  EXPECT_NEAR(Vector3::Angle(cam->transform()->forward(), toBike), 0, 3);
  EXPECT_NEAR(Vector3::Distance(at, bike->transform()->position()), 5, 0.2f);
}

}  // namespace
}  // namespace hs::game::test
