// Transform: the Euler and axis conventions (docs/engine.md: Math conventions, Further choices), the hierarchy and pose
// versions.
#include "platform/runtime/Transform.h"
#include "tests/platform/runtime/RuntimeTestSupport.h"

namespace hs::test {
namespace {

// Rotations by right angles are not exact in float arithmetic, so components are compared within
// 1e-4.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

Transform* NewTransform(const std::string& name, Transform* parent = nullptr) {
  return GameObject::Create(name, parent)->transform();
}

TEST_F(RuntimeTest, EulerAnglesTurnTheAxesAsDocumented) {
  struct Row {
    Vector3 euler;
    // A pointer to the getter lets each row choose which axis it checks.
    Vector3 (Transform::*axis)() const;
    Vector3 expected;
  };
  const Row rows[] = {
      {{0, 90, 0}, &Transform::forward, {1, 0, 0}},
      {{90, 0, 0}, &Transform::forward, {0, -1, 0}},
      {{0, 0, 90}, &Transform::right, {0, 1, 0}},
      {{90, 90, 0}, &Transform::up, {1, 0, 0}},
  };
  // The last row fixes the order of the turns. Pitch takes up from (0, 1, 0) to (0, 0, 1), then
  // yaw takes that to (1, 0, 0). Yaw first would leave up unmoved, and pitch would then end at (0,
  // 0, 1).
  Transform* t = NewTransform("T");
  for (const Row& r : rows) {
    t->SetEulerAngles(r.euler);
    ExpectNear((t->*r.axis)(), r.expected, r.euler.ToString());
  }
  t->SetEulerAngles({0, -90, 0});
  ExpectNear(t->eulerAngles(), {0, 270, 0}, "read back in [0, 360)");
}

TEST_F(RuntimeTest, ChildPlacementFollowsItsParent) {
  Transform* parent = NewTransform("P");
  parent->SetPosition({10, 0, 0});
  parent->SetEulerAngles({0, 90, 0});
  parent->SetLocalScale({2, 2, 2});
  Transform* child = NewTransform("C", parent);
  child->SetLocalPosition({0, 0, 1});
  // (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw of 90 to (2, 0, 0) and moved by 10 to (12,
  // 0, 0).
  ExpectNear(child->position(), {12, 0, 0}, "scaled, turned and moved");
  ExpectNear(child->forward(), {1, 0, 0}, "turned with the parent");
  ExpectNear(parent->InverseTransformPoint(child->position()), {0, 0, 1}, "inverse");
  ExpectNear(child->localToWorldMatrix().MultiplyPoint3x4(Vector3::zero), child->position(), "matrix");
  // The inverse way: less the parent's position this is (0, 5, 0), which the yaw leaves alone and
  // the scale of 2 halves to 2.5.
  child->SetPosition({10, 5, 0});
  ExpectNear(child->localPosition(), {0, 2.5f, 0}, "world write goes through the parent");
  child->SetParent(nullptr);
  ExpectNear(child->position(), {10, 5, 0}, "world position stays");
  ExpectNear(child->lossyScale(), {2, 2, 2}, "and so does the scale");
}

TEST_F(RuntimeTest, LookAtTurnsForwardTowardsThePoint) {
  Transform* t = NewTransform("T");
  t->SetPosition({1, 0, 1});
  t->LookAt(Vector3{1, 0, -4});
  // The offset to the target is (0, 0, -5), which normalises to (0, 0, -1).
  ExpectNear(t->forward(), {0, 0, -1}, "forward");
  t->LookAt(t->position());  // no direction: unchanged
  ExpectNear(t->forward(), {0, 0, -1}, "unchanged");
}

TEST_F(RuntimeTest, EveryWriteBumpsThePoseOfTheSubtree) {
  Transform* a = NewTransform("A");
  Transform* b = NewTransform("B", a);
  Transform* c = NewTransform("C", b);
  Transform* other = NewTransform("Other");
  // Taken after all four exist, as the test compares versions with this snapshot and not with
  // fixed numbers.
  const uint64_t before[] = {a->poseVersion(), b->poseVersion(), c->poseVersion(), other->poseVersion()};
  a->Translate({1, 0, 0});
  EXPECT_GT(a->poseVersion(), before[0]);
  EXPECT_GT(b->poseVersion(), before[1]);
  EXPECT_GT(c->poseVersion(), before[2]);
  EXPECT_EQ(other->poseVersion(), before[3]);
  const uint64_t cBefore = c->poseVersion();
  // A higher version thus means that something was written, not that the pose differs.
  b->SetLocalPosition(b->localPosition());
  EXPECT_GT(c->poseVersion(), cBefore) << "even a write of the same value";
}

TEST_F(RuntimeTest, ReparentingRejectsCyclesAndRunsActivationCallbacks) {
  Transform* a = NewTransform("A");
  Transform* b = NewTransform("B", a);
  // B is a child of A, so this would close a loop. The call is refused with a log line and A stays
  // a root.
  a->SetParent(b);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_NE(Log::Joined().find("descendant"), std::string::npos);
  Tracer* t = Traced("T");
  Transform* hidden = NewTransform("Hidden");
  hidden->gameObject()->SetActive(false);
  Trace().clear();
  // Going under an inactive parent disables the behaviour and leaving it enables it again, without
  // a second Awake.
  t->transform()->SetParent(hidden);
  t->transform()->SetParent(nullptr);
  EXPECT_EQ(TraceText(), "T.OnDisable T.OnEnable");
  EXPECT_EQ(hidden->childCount(), 0);
  EXPECT_EQ(b->GetSiblingIndex(), 0);
}

}  // namespace
}  // namespace hs::test
