#include <algorithm>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

namespace hs::test {
namespace {

// Along +X from the origin: a trigger at 2, a box on the ignore-raycast layer at 4, a box on
// layer 5 at 6, a plain box at 8, and a ball on a body at 10.
class RayFilterTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Physics::SetGravity(Vector3::zero);
    Box("Trigger", {2, 0, 0}, Vector3::one, Body::Static, true);
    Box("Hidden", {4, 0, 0}, Vector3::one)->SetLayer(Physics::kIgnoreRaycastLayer);
    Box("Layer5", {6, 0, 0}, Vector3::one)->SetLayer(5);
    Box("Plain", {8, 0, 0}, Vector3::one);
    Ball("Ball", {10, 0, 0}, 0.5f, Body::Kinematic);
  }
};

struct RayCase {
  const char* name;
  uint32_t mask;
  QueryTriggerInteraction triggers;
  float maxDistance;
  const char* hit;  // "" for no hit
  float distance;
};

const RayCase kRays[] = {
    {"default", Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, 100, "Layer5", 5.5f},
    {"triggers asked", Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Collide, 100, "Trigger", 1.5f},
    {"all layers", Physics::kAllLayers, QueryTriggerInteraction::Ignore, 100, "Hidden", 3.5f},
    {"layer 0 only", Physics::LayerBit(0), QueryTriggerInteraction::Ignore, 100, "Plain", 7.5f},
    {"too short", Physics::LayerBit(0), QueryTriggerInteraction::Ignore, 7, "", 0},
    {"nothing selected", 0, QueryTriggerInteraction::Collide, 100, "", 0},
};

TEST_F(RayFilterTest, MasksAndTriggersDecideTheHit) {
  for (const RayCase& c : kRays) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    hit.distance = -1;
    const bool found = Physics::Raycast(Vector3::zero, Vector3::right, hit, c.maxDistance, c.mask, c.triggers);
    EXPECT_EQ(found, *c.hit != 0);
    if (!found) {
      EXPECT_EQ(hit.distance, -1);  // untouched
      continue;
    }
    EXPECT_EQ(hit.collider->gameObject()->name(), c.hit);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    EXPECT_NEAR(hit.point.x, c.distance, 1e-3f);
  }
}

TEST_F(RayFilterTest, TheGlobalSettingLetsRaysSeeTriggers) {
  Physics::SetQueriesHitTriggers(true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::right, hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Trigger");
  ASSERT_TRUE(
      Physics::Raycast(Vector3::zero, Vector3::right, hit, 100, Physics::kAllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Hidden");
}

TEST_F(RayFilterTest, RaycastAllListsEveryHitNearestFirst) {
  std::string names;
  for (const RaycastHit& h : Physics::RaycastAll(Vector3::zero, Vector3::right, 100, Physics::kAllLayers))
    names += h.collider->gameObject()->name() + " ";
  EXPECT_EQ(names, "Hidden Layer5 Plain Ball ");
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({9, 0, 0}, Vector3::right, hit));
  EXPECT_EQ(hit.rigidbody(), hit.collider->gameObject()->GetComponent<Rigidbody>());
  EXPECT_EQ(hit.transform(), hit.collider->transform());
}

TEST_F(RayFilterTest, SphereCastAndOverlapFollowTheSameFilters) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 0.9f, 0}, 0.5f, Vector3::right, hit, 100, Physics::LayerBit(0)));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Plain");
  EXPECT_NEAR(hit.distance, 7.2f, 0.05f);  // touches the box's top edge at (7.5, 0.5)
  EXPECT_FALSE(Physics::SphereCast({0, 3, 0}, 0.5f, Vector3::right, hit, 100, Physics::kAllLayers));

  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->gameObject()->name());
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(names(Physics::OverlapSphere({3, 0, 0}, 1.2f)), (std::vector<std::string>{"Hidden"}));
  EXPECT_EQ(names(Physics::OverlapSphere({3, 0, 0}, 1.2f, Physics::kAllLayers, QueryTriggerInteraction::Collide)),
            (std::vector<std::string>{"Hidden", "Trigger"}));
  EXPECT_TRUE(Physics::OverlapSphere({3, 5, 0}, 1).empty());
}

TEST_F(PhysicsTest, RaysSeeStaticCollidersWhereTheirObjectsMovedAndMeshesExactly) {
  GameObject* ramp = GameObject::Create("Ramp");
  auto* mesh = ramp->AddComponent<MeshCollider>();
  // One triangle lying in the plane y = x, over x in [0, 2].
  mesh->SetTriangles({{0, 0, -1}, {2, 2, -1}, {0, 0, 1}}, {0, 1, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1, 5, -0.5f}, Vector3::down, hit));
  EXPECT_NEAR(hit.point.y, 1.f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast({1.8f, 5, 0.5f}, Vector3::down, hit));  // outside the triangle
  ramp->transform()->SetPosition({0, -1, 0});
  Step();
  ASSERT_TRUE(Physics::Raycast({1, 5, -0.5f}, Vector3::down, hit));
  EXPECT_NEAR(hit.point.y, 0.f, 1e-3f);
}

// A static collider is told of writes to any of its ancestors, follows a new parent, takes a new
// layer, and leaves its old hierarchy alone once destroyed.
TEST_F(PhysicsTest, StaticCollidersFollowTheirAncestorsTheirParentsAndTheirLayer) {
  GameObject* block = GameObject::Create("Block");
  GameObject* street = GameObject::Create("Street", block->transform());
  GameObject* sign = Box("Sign", Vector3::zero, Vector3::one);
  sign->transform()->SetParent(street->transform());
  RaycastHit hit;
  const auto hitAt = [&](float x) { return Physics::Raycast({x, 5, 0}, Vector3::down, hit) && hit.collider; };
  Step();
  ASSERT_TRUE(hitAt(0));
  block->transform()->SetPosition({10, 0, 0});
  Step();
  EXPECT_FALSE(hitAt(0));
  EXPECT_TRUE(hitAt(10)) << "moved with its grandparent";
  GameObject* other = GameObject::Create("Other");
  other->transform()->SetPosition({-10, 0, 0});
  sign->transform()->SetParent(other->transform(), false);
  block->transform()->SetPosition({20, 0, 0});
  Step();
  EXPECT_TRUE(hitAt(-10)) << "placed under its new parent, no longer moved by the old one";
  other->transform()->SetPosition({-20, 0, 0});
  Step();
  EXPECT_TRUE(hitAt(-20));
  // A crate resting on it falls through once the sign takes a layer the crate's ignores.
  Physics::IgnoreLayerCollision(8, 9);
  GameObject* crate = Box("Crate", {-20, 1, 0}, {0.5f, 0.5f, 0.5f}, Body::Dynamic);
  crate->SetLayer(8);
  Step(50);
  EXPECT_GT(crate->transform()->position().y, 0.5f);
  sign->SetLayer(9);
  Step(50);
  EXPECT_LT(crate->transform()->position().y, 0.f);
  Object::Destroy(sign);
  Step();
  other->transform()->SetPosition({0, 0, 0});
  Step();
  EXPECT_FALSE(hitAt(0));
}

// Shapes take their object's scale: capsules along their axis, spheres by the largest axis.
TEST_F(PhysicsTest, ShapesHaveTheSizeTheirCollidersAndScalesGive) {
  GameObject* pipe = GameObject::Create("Pipe");
  pipe->transform()->SetLocalScale({2, 1, 1});
  auto* capsule = pipe->AddComponent<CapsuleCollider>();
  capsule->SetDirection(0);
  capsule->SetHeight(3);
  GameObject* ball = Ball("Ball", {0, 0, 10}, 0.5f, Body::Static);
  ball->transform()->SetLocalScale({1, 3, 1});
  GameObject* box = Box("Box", {0, 0, -10}, {1, 2, 4}, Body::Static);
  box->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // its 4 m side now lies along X
  struct Probe {
    Vector3 from, dir;
    float expectedDistance;
  };
  const Probe probes[] = {
      {{10, 0, 0}, Vector3::left, 7.f},    // capsule tip: half of 3 m, doubled
      {{0, 10, 0}, Vector3::down, 9.5f},   // capsule side: radius 0.5, not scaled
      {{10, 0, 10}, Vector3::left, 8.5f},  // sphere radius 0.5 × 3
      {{10, 0, -10}, Vector3::left, 8.f},  // rotated box: 2 m to its end
      {{0, 10, -10}, Vector3::down, 9.f},
  };
  for (const Probe& p : probes) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(p.from, p.dir, hit));
    EXPECT_NEAR(hit.distance, p.expectedDistance, 1e-3f) << p.from.ToString();
  }
  EXPECT_NEAR(box->GetComponent<BoxCollider>()->bounds().size.x, 4.f, 1e-4f);
  EXPECT_NEAR(capsule->bounds().size.x, 6.f, 1e-4f);
}

// Wheels stand on these: a centimetre of noise makes a parked car jitter.
TEST_F(PhysicsTest, RaysOntoLargeBoxesAreExact) {
  Box("Ground", {0, -0.5f, 0}, {400, 1, 400});
  for (float x = -1; x < 1; x += 0.13f) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({x, 0.44f, 0.3f * x}, Vector3::down, hit, 0.65f));
    EXPECT_NEAR(hit.point.y, 0.f, 1e-4f);
    EXPECT_NEAR(hit.distance, 0.44f, 1e-4f);
  }
}

// The ground of a level is often one big box: rays must find it far from its centre too.
TEST_F(PhysicsTest, RaysHitLargeBoxesFarFromTheirCentres) {
  Box("Ground", {0, -0.5f, 0}, {400, 1, 400});
  GameObject* deck = Box("Deck", {0, 50, 0}, {400, 1, 400}, Body::Kinematic);
  deck->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
  struct Probe {
    Vector3 from;
    float reach;
    bool hits;
    float expectedDistance;
  };
  const Probe probes[] = {
      {{100, 0.44f, 0}, 0.65f, true, 0.44f},
      {{150, 0.44f, -150}, 0.65f, true, 0.44f},
      {{-199.5f, 0.44f, 30}, 0.65f, true, 0.44f},
      {{0.7f, 0.44f, 199.9f}, 0.65f, true, 0.44f},
      {{-199.7f, 2, -177.190018f}, 1000, true, 2},
      {{-199.7f, 20, -177.190018f}, 1000, true, 20},
      {{200.5f, 0.44f, 0}, 0.65f, false, 0},
      {{10, -0.2f, 0}, 0.65f, false, 0},  // starts inside
      {{10, 0, 0}, 0.65f, true, 0},       // starts on the top face
      {{120, 50.9f, 90}, 0.65f, true, 0.4f},
      {{-160, 50.9f, 60}, 0.65f, true, 0.4f},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.from.ToString());
    RaycastHit hit;
    ASSERT_EQ(Physics::Raycast(p.from, Vector3::down, hit, p.reach), p.hits);
    if (!p.hits) continue;
    EXPECT_NEAR(hit.distance, p.expectedDistance, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);
    ASSERT_EQ(Physics::RaycastAll(p.from, Vector3::down, p.reach).size(), 1u);
  }
  RaycastHit side;
  ASSERT_TRUE(Physics::Raycast({250, -0.5f, 120}, Vector3::left, side));
  EXPECT_NEAR(side.distance, 50.f, 1e-3f);
  EXPECT_NEAR(side.normal.x, 1.f, 1e-4f);
}

}  // namespace
}  // namespace hs::test
