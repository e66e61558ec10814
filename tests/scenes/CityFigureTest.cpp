#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "controller/ComponentsController.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Transform.h"
#include "scenes/SceneCatalog.h"
#include "scenes/city/CityActorBuilder.h"
#include "scenes/city/RiderFigure.h"
#include "scenes/city/SkaterPose.h"
#include "scenes/city/StreetDetail.h"
#include "scenes/city/StridePose.h"
#include "tests/support/SceneFixture.h"

namespace scenes {
namespace {

using hs::GameObject;
using hs::Vector3;

constexpr float kPi = 3.14159265f;

// The largest leg swing over one stride at `speed`.
float LargestSwing(float speed) {
  float largest = 0;
  for (int i = 0; i < 32; ++i)
    largest = std::max(largest, std::fabs(StridePose::PoseAt(speed, 2 * kPi * i / 32, false).leg[0]));
  return largest;
}

// A foot's sole: the bottom of the shin, in the figure's own axes.
Vector3 Sole(const RiderFigure::Joints& j, int side) {
  return j.root->InverseTransformPoint(j.knees[side]->TransformPoint({0, -RiderFigure::kShin, 0})) -
         Vector3(0, RiderFigure::kHipHeight - RiderFigure::kThigh - RiderFigure::kShin, 0);
}

class CityFigureTest : public hs::test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    AddSystem(&physics_);
    RegisterGameScenes();
    Register("Bare", [](hs::Scene&) {});
    Load("Bare");
  }
  static GameObject* Find(const std::string& path) {
    for (const auto& object : hs::SceneManager::GetActiveScene()->objects()) {
      if (object->transform()->parent() && path.find('/') == std::string::npos) continue;
      if (hs::Transform* found = object->transform()->Find(path)) return found->gameObject();
      if (object->name() == path) return object.get();
    }
    return nullptr;
  }
  static bool Draws(const hs::Camera& camera, const GameObject* object) {
    return (camera.cullingMask() >> object->layer()) & 1u;
  }

 private:
  hs::PhysicsSystem physics_;
};

// Standing, walking and running differ in how far the legs swing and how the elbows bend;
// legs and the opposite arms swing together, and a carried box holds the arms still.
TEST(CityFigurePoseTest, ThePaceSetsTheStride) {
  EXPECT_FLOAT_EQ(LargestSwing(0), 0);
  EXPECT_GT(LargestSwing(1), 0);
  EXPECT_NEAR(LargestSwing(2), 26, 0.5f);
  EXPECT_GT(LargestSwing(5), LargestSwing(2) * 1.5f);
  EXPECT_LT(StridePose::PoseAt(5, 0, false).elbow[0], StridePose::PoseAt(2, 0, false).elbow[0] - 40);
  EXPECT_GT(StridePose::StrideLength(5), StridePose::StrideLength(2));

  const RiderFigure::Pose stride = StridePose::PoseAt(2, kPi / 2, false);
  EXPECT_LT(stride.leg[0], 0);  // the left leg forwards ...
  EXPECT_GT(stride.leg[1], 0);
  EXPECT_GT(stride.arm[0], 0);  // ... with the left arm back
  EXPECT_LT(stride.arm[1], 0);

  const RiderFigure::Pose held = StridePose::PoseAt(0, 0, true);
  for (const float speed : {0.f, 2.f, 5.f}) {
    const RiderFigure::Pose carrying = StridePose::PoseAt(speed, kPi / 2, true);
    EXPECT_FLOAT_EQ(carrying.leg[0], StridePose::PoseAt(speed, kPi / 2, false).leg[0]) << speed;
    for (int side = 0; side < 2; ++side) {
      EXPECT_FLOAT_EQ(carrying.arm[side], held.arm[side]) << speed;
      EXPECT_FLOAT_EQ(carrying.elbow[side], held.elbow[side]) << speed;
    }
  }
}

// On the board the rider's feet stay on the deck however low the stance, and a swinging limb
// moves its end the way the pose says: forwards for a negative swing, outwards for a spread.
TEST_F(CityFigureTest, JointsMoveTheLimbsTheWayThePoseSays) {
  GameObject* holder = GameObject::Create("Holder");
  const RiderFigure::Joints j = RiderFigure().Build(holder->transform(), "Figure", {});
  for (const auto stance :
       {SkaterPose::Stance::Idle, SkaterPose::Stance::Crouch, SkaterPose::Stance::Stand, SkaterPose::Stance::Brake}) {
    RiderFigure::Apply(j, SkaterPose::PoseOf(stance, 0));
    for (int side = 0; side < 2; ++side) EXPECT_NEAR(Sole(j, side).y, 0, 0.002f) << static_cast<int>(stance);
  }
  RiderFigure::Pose p;
  p.leg[0] = -40;
  p.legSpread[1] = 30;
  p.arm[1] = -60;
  RiderFigure::Apply(j, p);
  EXPECT_GT(Sole(j, 0).z, 0.4f);
  EXPECT_GT(Sole(j, 1).x, 0.4f);
  EXPECT_NEAR(Sole(j, 1).z, 0, 0.001f);
  const Vector3 hand = j.root->InverseTransformPoint(j.elbows[1]->position());
  EXPECT_GT(hand.z, 0.2f);
}

TEST_F(CityFigureTest, TheAnimationStatesChooseTheStance) {
  struct Row {
    std::vector<const char*> on;
    SkaterPose::Stance stance;
  };
  const std::vector<Row> rows = {
      {{}, SkaterPose::Stance::Idle},
      {{"Idle"}, SkaterPose::Stance::Idle},
      {{"Start", "StartRunning"}, SkaterPose::Stance::Push},
      {{"StartRun", "CrouchRun"}, SkaterPose::Stance::Crouch},
      {{"StandRun"}, SkaterPose::Stance::Stand},
      {{"Break", "Idle"}, SkaterPose::Stance::Brake},
  };
  auto* anim = GameObject::Create("Skater")->AddComponent<hs::Animator>();
  for (const char* state : {"Start", "StartRunning", "StartRun", "CrouchRun", "StandRun", "Break", "Idle"})
    anim->AddParameter(state, hs::AnimatorParameterType::Bool);
  for (const Row& row : rows) {
    for (const char* state : {"Start", "StartRunning", "StartRun", "CrouchRun", "StandRun", "Break", "Idle"})
      anim->SetBool(state, false);
    for (const char* state : row.on) anim->SetBool(state, true);
    EXPECT_EQ(SkaterPose::StanceOf(*anim), row.stance) << (row.on.empty() ? "none" : row.on.front());
  }
}

// The walking figure holds the box it carries in both hands, under the box's sides.
TEST_F(CityFigureTest, TheWalkerHoldsThePizzaBoxInItsHands) {
  Load("Main_Scene");
  auto* c = Find("GameController")->GetComponent<game::ComponentsController>();
  GameObject* box = c->tpsPlayer->transform()->Find("PizzaCarrier/PizzaBox")->gameObject();
  auto* pose = c->tpsPlayer->transform()->Find("TpsPlayerBody")->gameObject()->GetComponent<StridePose>();
  ASSERT_TRUE(pose);
  EXPECT_EQ(pose->carrier.get(), box->transform()->parent());
  RiderFigure::Apply(pose->joints, StridePose::PoseAt(0, 0, true));
  const hs::Transform* b = box->transform();
  const Vector3 half = b->localScale() * 0.5f;
  for (int side = 0; side < 2; ++side) {
    const Vector3 grip = pose->joints.elbows[side]->TransformPoint({0, -0.26f, 0});
    const Vector3 hand = b->parent()->InverseTransformPoint(grip) - b->localPosition();
    EXPECT_NEAR(std::fabs(hand.x), half.x, 0.06f) << side;  // at the side ...
    EXPECT_LT(std::fabs(hand.z), half.z) << side;
    EXPECT_NEAR(hand.y, -half.y, 0.08f) << side;  // ... under the bottom
  }
}

// The minimap draws a plain city: ground, roads, the buildings, the cars, the markers and the
// park paths, without the street's small things, which the walking camera still draws. Nothing
// that collides leaves its layer for this.
TEST_F(CityFigureTest, TheMinimapLeavesOutTheStreetDetail) {
  Load("Main_Scene");
  auto* c = Find("GameController")->GetComponent<game::ComponentsController>();
  const hs::Camera* map = Find("MiniMapCamera")->GetComponent<hs::Camera>();
  const hs::Camera* view = Find("PlayerCamera")->GetComponentInChildren<hs::Camera>(true);
  ASSERT_TRUE(map && view);
  struct Row {
    GameObject* object;
    bool onMap;
  };
  const std::vector<Row> rows = {
      {Find("LaneLines"), false},
      {Find("Kerbs"), false},
      {Find("Buildings_B1_1/Windows_B1_1"), false},
      {Find("StreetTrees_B1_1"), false},
      {Find("StreetLamp_02/Pole"), false},
      {Find("Pedestrian_0/Torso"), false},
      {c->tpsPlayer->transform()->Find("TpsPlayerBody/Hips/Spine/Torso")->gameObject(), true},
      {Find("Buildings_B1_1"), true},
      {Find("PlayerIcon"), true},
      {Find("Water"), true},
  };
  for (const Row& row : rows) {
    ASSERT_TRUE(row.object);
    EXPECT_EQ(Draws(*map, row.object), row.onMap) << row.object->name();
    if (row.object->layer() != CityActorBuilder::kMinimapLayer) {
      EXPECT_TRUE(Draws(*view, row.object)) << row.object->name();
    }
  }
  int detail = 0;
  for (const auto& object : hs::SceneManager::GetActiveScene()->objects()) {
    if (object->layer() != StreetDetail::kLayer) continue;
    ++detail;
    EXPECT_FALSE(object->GetComponent<hs::Collider>()) << object->name();
    EXPECT_TRUE(object->GetComponent<hs::MeshRenderer>()) << object->name();
  }
  EXPECT_GT(detail, 500);
}

}  // namespace
}  // namespace scenes
