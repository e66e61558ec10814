/*
 * Moves a walking character with simulated input and checks its speed, its direction relative to
 * the camera and its collisions. Build loads a scene with just a camera and the walker; the
 * collision tests then add obstacles to the running engine, set the axes once and step frames,
 * relying on the axes to keep their values throughout.
 */
#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/services/character/WalkingCharacter.h"
#include "tests/platform/services/character/CharacterTestSupport.h"

namespace hs::test {
namespace {

class WalkingCharacterTest : public CharacterTest {
 protected:
  // A walker at the origin and a main camera looking along `cameraYaw`.
  void Build(float cameraYaw) {
    // Loads the scene anew on each call and replaces both pointers, so a test can call Build once
    // per case and find the walker at the origin again.
    Load([this, cameraYaw](Scene& scene) {
      GameObject* cam = scene.CreateGameObject("Camera");
      cam->SetTag("MainCamera");
      cam->AddComponent<Camera>();
      cam->transform()->SetEulerAngles({0, cameraYaw, 0});
      walker_ = scene.CreateGameObject("Walker");
      character_ = walker_->AddComponent<WalkingCharacter>();
    });
  }
  Vector3 Position() const { return walker_->transform()->position(); }

  GameObject* walker_ = nullptr;
  WalkingCharacter* character_ = nullptr;
};

TEST_F(WalkingCharacterTest, IsAKinematicCapsuleTaggedPlayer) {
  // Build adds nothing but WalkingCharacter to the object, so the tag, layer, collider and body
  // checked here come from that component.
  Build(0);
  EXPECT_EQ(walker_->tag(), "Player");
  EXPECT_EQ(walker_->layer(), Physics::kIgnoreRaycastLayer);
  ASSERT_NE(walker_->GetComponent<CapsuleCollider>(), nullptr);
  ASSERT_NE(walker_->GetComponent<Rigidbody>(), nullptr);
  EXPECT_TRUE(walker_->GetComponent<Rigidbody>()->isKinematic());
}

TEST_F(WalkingCharacterTest, WalksOrRunsRelativeToTheCamera) {
  struct Case {
    const char* what;
    float cameraYaw;
    bool stick;  // the on-screen stick's virtual axes, else the input axes
    float h, v;
    Vector3 velocity;
  };
  // At a yaw of 90 the camera's forward is +x and its right is -z, so h = 0.6 gives (0, 0, -2) and
  // v = -1 gives (-5, 0, 0). Deflections of 0.5 and 0.6 both give 2 m/s: the axis picks a walk or
  // a run and does not scale the speed.
  const Case cases[] = {
      {"half forward walks", 0, false, 0, 0.5f, {0, 0, 2}},
      {"full forward runs", 0, false, 0, 1, {0, 0, 5}},
      {"stick right with the camera facing east walks south", 90, true, 0.6f, 0, {0, 0, -2}},
      {"stick fully back with the camera facing east runs west", 90, true, 0, -1, {-5, 0, 0}},
      {"inside the dead zone stands still", 0, true, 0.05f, 0.05f, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.cameraYaw);
    if (c.stick) {
      Input::SetVirtualAxis("Horizontal", c.h);
      Input::SetVirtualAxis("Vertical", c.v);
    } else {
      Input::SetAxis("Horizontal", c.h);
      Input::SetAxis("Vertical", c.v);
    }
    Frames(51);  // one second of fixed steps after the first frame
    // Starting from the origin, the position after one second equals the velocity. A single
    // running step is 0.1 m, so the 0.15 tolerance absorbs one step more or less.
    const Vector3 moved = Position();
    EXPECT_NEAR(moved.x, c.velocity.x, 0.15f);
    EXPECT_NEAR(moved.z, c.velocity.z, 0.15f);
    EXPECT_NEAR(character_->velocity().magnitude(), c.velocity.magnitude(), 0.01f);
    // A standing walker has no direction of travel to compare its facing with.
    if (c.velocity.magnitude() > 0) {
      EXPECT_GT(Vector3::Dot(walker_->transform()->forward(), c.velocity.normalized()), 0.99f);
    }
    // Clears this case's axes, so a stick value can't carry over into the next case.
    Input::Reset();
  }
}

TEST_F(WalkingCharacterTest, StopsAtWallsButWalksThroughTriggers) {
  Build(0);
  GameObject* trigger = GameObject::Create("Zone");
  trigger->transform()->SetPosition({0, 1, 2});
  trigger->AddComponent<BoxCollider>()->SetIsTrigger(true);
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition({0, 1, 5});
  wall->AddComponent<BoxCollider>()->SetSize({10, 2, 1});
  Input::SetAxis("Vertical", 0.5f);
  // 200 frames are 4 s, enough for 8 m at walking speed, so stopping short of z = 4.5 has to come
  // from the wall.
  Frames(200);
  // Through the trigger at z = 2, then held at the wall's face (z = 4.5) by the capsule radius.
  EXPECT_GT(Position().z, 3.5f);
  // Using 0.8 of the radius leaves a fifth of it as slack for how closely the capsule rests
  // against the wall.
  EXPECT_LT(Position().z, 4.5f - WalkingCharacter::kCapsuleRadius * 0.8f);
}

TEST_F(WalkingCharacterTest, SlidesAlongAWallItMeetsAtAnAngle) {
  Build(0);
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition({0, 1, 2});
  wall->AddComponent<BoxCollider>()->SetSize({20, 2, 1});
  Input::SetAxis("Horizontal", 0.4f);
  Input::SetAxis("Vertical", 0.4f);
  // In 3 s the walker could cover 6 m, about 4.2 m along each axis. The wall's face at z = 1.5
  // stops the forward part, and x above 2 shows that the sideways part goes on.
  Frames(150);
  EXPECT_LT(Position().z, 1.5f);
  EXPECT_GT(Position().x, 2.f);
}

}  // namespace
}  // namespace hs::test
