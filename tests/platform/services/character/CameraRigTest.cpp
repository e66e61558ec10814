/*
 * Loads small scenes with a rig, pivot and camera chain and checks whom the rig follows, how it
 * takes a target's heading and how often it steps. The scene callback passed to Load also sets the
 * rig's public fields, so they are in place before the frames are run; the tests then advance time
 * with Frames and read the transforms. A rig that counts its steps lets the timing be measured
 * apart from any movement.
 */
#include <gtest/gtest.h>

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
  // The base version is not called, so this rig stays where it is and just records the delta it
  // was handed.
  void FollowTarget(float deltaTime) override {
    ++steps;
    lastDelta = deltaTime;
  }
};

class CameraRigTest : public CharacterTest {
 protected:
  template <class Rig>
  Rig* BuildRig(Scene& scene) {
    GameObject* rig = scene.CreateGameObject("Rig");
    GameObject* pivot = scene.CreateGameObject("Pivot", rig->transform());
    GameObject* cam = scene.CreateGameObject("Camera", pivot->transform());
    cam->AddComponent<Camera>();
    // The rig component goes on last, when the pivot and the camera are already beneath it.
    return rig->AddComponent<Rig>();
  }
  GameObject* AddPlayer(Scene& scene, const char* name, Vector3 at) {
    GameObject* p = scene.CreateGameObject(name);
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
    // Leaves Walker as the one active player, so the first lookup has a single possible answer.
    second->SetActive(false);
  });
  EXPECT_EQ(rig->pivot()->gameObject()->name(), "Pivot");
  EXPECT_EQ(rig->cameraTransform()->gameObject()->name(), "Camera");
  Frames(1);
  EXPECT_EQ(rig->transform()->position(), Vector3(3, 0, 4));
  walker->transform()->SetPosition({5, 0, 4});
  Frames(1);
  EXPECT_EQ(rig->transform()->position(), Vector3(5, 0, 4));
  // The followed object still exists but is inactive. One frame has to be enough for the rig to
  // let go of it and settle on Second.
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
    // A tagged player the rig would follow by default; the explicit target has to win over it.
    AddPlayer(scene, "Walker", {3, 0, 4});
    bike = scene.CreateGameObject("Bike");
    bike->transform()->SetPosition({10, 1, 0});
    // Pitch and yaw differ on purpose: a rig that copied the whole rotation would show 20 degrees
    // about x instead of 0.
    bike->transform()->SetEulerAngles({20, 90, 0});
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
    // Taken after loading, so steps made while the scene starts don't count towards the five
    // frames.
    const int before = rig->steps;
    Frames(5, c.frameDelta);
    EXPECT_EQ(rig->steps - before, c.steps);
    EXPECT_FLOAT_EQ(rig->lastDelta, c.delta);
  }
}

}  // namespace
}  // namespace hs::test
