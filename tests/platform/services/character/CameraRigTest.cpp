/*
 * Checks how a camera rig finds, follows and faces its target, how often it steps, and how its
 * camera keeps clear of walls and the player's feet. Each test builds its objects in the callback
 * given to Load, keeps raw pointers to them, advances the engine with Frames and then reads the
 * transforms. Targets and settings assigned inside that callback are in place before the first
 * frame that is checked.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/services/character/CameraRig.h"
#include "tests/platform/services/character/CharacterTestSupport.h"

namespace hs::test {
namespace {

// A rig that only counts its steps, as the game's rigs override the following.
class CountingRig final : public CameraRig {
  HS_COMPONENT(CountingRig)

 public:
  int steps = 0;
  float lastDelta = 0;

 protected:
  // The base following is not called, so this rig counts its steps without moving.
  void FollowTarget(float deltaTime) override {
    ++steps;
    lastDelta = deltaTime;
  }
};

class CameraRigTest : public CharacterTest {
 protected:
  // Builds the chain rig, pivot, camera and adds the rig component last, when its children already
  // exist. Nothing hands the pivot or camera to the rig: it has to find them in the hierarchy.
  template <class Rig>
  Rig* BuildRig(Scene& scene) {
    GameObject* rig = scene.CreateGameObject("Rig");
    GameObject* pivot = scene.CreateGameObject("Pivot", rig->transform());
    GameObject* cam = scene.CreateGameObject("Camera", pivot->transform());
    cam->AddComponent<Camera>();
    return rig->AddComponent<Rig>();
  }
  GameObject* AddPlayer(Scene& scene, const char* name, Vector3 at) {
    GameObject* p = scene.CreateGameObject(name);
    // The tag is what lets a rig without a target find this object, as the tests that leave the
    // target unset rely on.
    p->SetTag("Player");
    p->transform()->SetPosition(at);
    return p;
  }
};

TEST_F(CameraRigTest, FollowsThePlayerByDefaultAndFindsItAgainWhenItGoesAway) {
  CameraRig* rig = nullptr;
  GameObject* walker = nullptr;
  GameObject* second = nullptr;
  Load([&](Scene& scene) {
    rig = BuildRig<CameraRig>(scene);
    walker = AddPlayer(scene, "Walker", {3, 0, 4});
    second = AddPlayer(scene, "Second", {-7, 0, 1});
    // With the second player inactive, the walker is the only active candidate for the first
    // lookup.
    second->SetActive(false);
  });
  EXPECT_EQ(rig->pivot()->gameObject()->name(), "Pivot");
  EXPECT_EQ(rig->cameraTransform()->gameObject()->name(), "Camera");
  Frames(1);
  EXPECT_EQ(rig->transform()->position(), Vector3(3, 0, 4));
  walker->transform()->SetPosition({5, 0, 4});
  Frames(1);
  EXPECT_EQ(rig->transform()->position(), Vector3(5, 0, 4));
  // The walker is switched off, not destroyed, so the rig's target still points to an existing
  // object. The rig has to notice that it is inactive and look for a player again, within one
  // frame.
  walker->SetActive(false);
  second->SetActive(true);
  Frames(1);
  EXPECT_EQ(rig->target->gameObject()->name(), "Second");
  EXPECT_EQ(rig->transform()->position(), Vector3(-7, 0, 1));
}

TEST_F(CameraRigTest, KeepsAnExplicitTargetAndCanTakeItsHeading) {
  CameraRig* rig = nullptr;
  GameObject* bike = nullptr;
  Load([&](Scene& scene) {
    rig = BuildRig<CameraRig>(scene);
    AddPlayer(scene, "Walker", {3, 0, 4});
    bike = scene.CreateGameObject("Bike");
    bike->transform()->SetPosition({10, 1, 0});
    bike->transform()->SetEulerAngles({20, 90, 0});
    // The tagged walker is a decoy: a rig that looked for the player despite its explicit target
    // would end at (3, 0, 4).
    rig->target = bike->transform();
    rig->followHeading = true;
  });
  Frames(1);
  EXPECT_EQ(rig->transform()->position(), Vector3(10, 1, 0));
  // Only the heading: the rig stays level when the bike pitches.
  EXPECT_NEAR(rig->transform()->eulerAngles().y, 90, 1e-3);
  EXPECT_NEAR(rig->transform()->eulerAngles().x, 0, 1e-3);
}

TEST_F(CameraRigTest, StepsOncePerFrameOrOncePerPhysicsStep) {
  struct Case {
    CameraRig::UpdateType type;
    float frameDelta;
    int steps;
    float delta;
  };
  // Five frames of 0.04 s: five late-frame steps, or ten fixed steps of 0.02 s.
  const Case cases[] = {{CameraRig::UpdateType::LateUpdate, 0.04f, 5, 0.04f},
                        {CameraRig::UpdateType::FixedUpdate, 0.04f, 10, 0.02f}};
  for (const Case& c : cases) {
    CountingRig* rig = nullptr;
    Load([&](Scene& scene) {
      rig = BuildRig<CountingRig>(scene);
      rig->updateType = c.type;
      AddPlayer(scene, "Walker", {});
    });
    // Loading may already have stepped the rig, so only the steps after this point are compared.
    const int before = rig->steps;
    Frames(5, c.frameDelta);
    EXPECT_EQ(rig->steps - before, c.steps);
    EXPECT_FLOAT_EQ(rig->lastDelta, c.delta);
  }
}

// The camera hangs 4.5 m behind a pivot 1.8 m above the player's feet. Tilted to look up, it would
// swing below the feet; in front of a wall it would be behind it. It stops above the feet and in
// front of the wall, and goes back out when the way is clear.
TEST_F(CameraRigTest, TheCameraStaysAboveTheFeetAndInFrontOfWallsAtEveryTilt) {
  CameraRig* rig = nullptr;
  GameObject* wall = nullptr;
  Load([&](Scene& scene) {
    GameObject* r = scene.CreateGameObject("Rig");
    GameObject* pivot = scene.CreateGameObject("Pivot", r->transform());
    pivot->transform()->SetLocalPosition({0, 1.8f, 0});
    GameObject* cam = scene.CreateGameObject("Camera", pivot->transform());
    cam->transform()->SetLocalPosition({0, 0, -4.5f});
    cam->AddComponent<Camera>();
    rig = r->AddComponent<CameraRig>();
    rig->lineOfSightMask = 1u;
    AddPlayer(scene, "Walker", {0, 0, 0})->AddComponent<BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
    wall = scene.CreateGameObject("Wall");
    wall->transform()->SetPosition({0, 2, -3});
    // The wall is centred at z = -3 and 0.2 thick, so its near face is at z = -2.9. At a tilt of
    // 12 the unobstructed camera would be at about z = -4.4, behind it.
    wall->AddComponent<BoxCollider>()->SetSize({10, 4, 0.2f});
    wall->SetActive(false);
  });
  struct Case {
    float tilt;
    bool wall;
  };
  // A negative tilt swings the camera down: at -25 the full 4.5 m would put it at 1.8 - 4.5 *
  // sin(25°), about -0.1, just below the feet, and at -80 at about -2.6. One rig runs through all
  // the cases, so each starts from where the previous one left the camera.
  for (const Case c : {Case{12, false}, Case{-25, false}, Case{-45, false}, Case{-80, false}, Case{12, true}}) {
    SCOPED_TRACE(c.tilt);
    wall->SetActive(c.wall);
    rig->pivot()->SetLocalEulerAngles({c.tilt, 0, 0});
    Frames(2);
    const Vector3 cam = rig->cameraTransform()->position();
    // The feet are at y = 0, so the camera's height is directly its clearance above them.
    EXPECT_GE(cam.y, rig->viewClearance - 1e-3f);
    if (c.wall) {
      EXPECT_GT(cam.z, -3.f + 0.1f);
    } else if (c.tilt > 0) {
      // Only the open case with a positive tilt has nothing to shorten the arm, so the full 4.5 m
      // is required there.
      EXPECT_NEAR(Vector3::Distance(cam, rig->pivot()->position()), 4.5f, 1e-3f);
    }
  }
}

}  // namespace
}  // namespace hs::test
