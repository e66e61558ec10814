#include "tests/platform/physics/PhysicsTestSupport.h"

namespace hs::test {
namespace {

struct Side {
  Body body;
  bool trigger;
};

struct MatrixCase {
  Side a, b;
  const char* expected;  // what A hears about B after the first step: "", "Trigger" or "Collision"
};

std::string Describe(const Side& s) {
  // Indexed by the value of Body, so the order must match that enum.
  const char* kinds[] = {"static", "kinematic", "dynamic"};
  return std::string(kinds[static_cast<int>(s.body)]) + (s.trigger ? " trigger" : " solid");
}

class ContactMatrixTest : public PhysicsTest, public ::testing::WithParamInterface<MatrixCase> {};

constexpr Side S{Body::Static, false}, ST{Body::Static, true}, K{Body::Kinematic, false}, KT{Body::Kinematic, true},
    D{Body::Dynamic, false}, DT{Body::Dynamic, true};

// collisions need two solids and a dynamic side; triggers need a trigger and a body.
const MatrixCase kMatrix[] = {
    {S, S, ""},          {S, ST, ""},        {S, K, ""},          {S, KT, "Trigger"},  {S, D, "Collision"},
    {S, DT, "Trigger"},  {ST, ST, ""},       {ST, K, "Trigger"},  {ST, KT, "Trigger"}, {ST, D, "Trigger"},
    {ST, DT, "Trigger"}, {K, K, ""},         {K, KT, "Trigger"},  {K, D, "Collision"}, {K, DT, "Trigger"},
    {KT, KT, "Trigger"}, {KT, D, "Trigger"}, {KT, DT, "Trigger"}, {D, D, "Collision"}, {D, DT, "Trigger"},
    {DT, DT, "Trigger"},
};

TEST_P(ContactMatrixTest, BothSidesHearWhatTheRulesAllow) {
  const MatrixCase& c = GetParam();
  Physics::SetGravity(Vector3::zero);
  GameObject* a = Box("A", Vector3::zero, Vector3::one, c.a.body, c.a.trigger);
  // Half a metre apart, the unit boxes overlap from the start, and without gravity one step is
  // enough to report it.
  GameObject* b = Box("B", Vector3(0.5f, 0, 0), Vector3::one, c.b.body, c.b.trigger);
  auto* logA = a->AddComponent<ContactLog>();
  auto* logB = b->AddComponent<ContactLog>();
  Step();
  // "Trigger" becomes "TriggerEnter:", to which each side adds the other's name; an empty row must
  // leave both logs empty.
  const std::string expected = *c.expected ? std::string(c.expected) + "Enter:" : "";
  SCOPED_TRACE(Describe(c.a) + " against " + Describe(c.b));
  EXPECT_EQ(logA->Folded(), *c.expected ? expected + "B" : "");
  EXPECT_EQ(logB->Folded(), *c.expected ? expected + "A" : "");
}

// Each row runs as its own test, with a fresh SetUp.
INSTANTIATE_TEST_SUITE_P(CallbackMatrix, ContactMatrixTest, ::testing::ValuesIn(kMatrix));

// Callbacks reach disabled behaviours and, for a collider on a child, the body's own object.
TEST_F(PhysicsTest, CallbacksReachDisabledBehavioursAndTheBodyObject) {
  Physics::SetGravity(Vector3::zero);
  GameObject* car = GameObject::Create("Car");
  AddBody(car, Body::Kinematic);
  GameObject* sensor = Box("Sensor", Vector3::zero, Vector3::one, Body::Static, true);
  sensor->transform()->SetParent(car->transform());
  Box("Wall", Vector3(0.5f, 0, 0), Vector3::one);
  // The car has no collider of its own; it hears the contact because its body owns the sensor's
  // collider.
  auto* onCar = car->AddComponent<ContactLog>();
  auto* onSensor = sensor->AddComponent<ContactLog>();
  onSensor->SetEnabled(false);
  Step();
  EXPECT_EQ(onSensor->Folded(), "TriggerEnter:Wall");
  EXPECT_EQ(onCar->Folded(), "TriggerEnter:Wall");
}

// Hears trigger exits through a callback its base class overrides.
class ExitCounterBase : public Behaviour {
 public:
  int exits = 0;
  void OnTriggerExit(Collider*) override { ++exits; }
};
class ExitCounter final : public ExitCounterBase {
  HS_COMPONENT(ExitCounter)
};
class EnterCounter final : public Behaviour {
  HS_COMPONENT(EnterCounter)

 public:
  int enters = 0;
  void OnTriggerEnter(Collider*) override { ++enters; }
};

// Each component hears the callbacks it overrides, inherited ones too, on an object where
// another component overrides only others; one added after the first contact hears the rest.
TEST_F(PhysicsTest, ContactsReachEachComponentThatOverridesTheirCallback) {
  Physics::SetGravity(Vector3::zero);
  GameObject* gate = Box("Gate", Vector3::zero, Vector3::one, Body::Static, true);
  GameObject* rider = Box("Rider", Vector3(0.5f, 0, 0), Vector3::one, Body::Kinematic);
  auto* enters = gate->AddComponent<EnterCounter>();
  Step();
  auto* exits = gate->AddComponent<ExitCounter>();
  auto* late = rider->AddComponent<ContactLog>();
  Step();
  rider->transform()->SetPosition(Vector3(5, 0, 0));
  Step();
  EXPECT_EQ(enters->enters, 1);
  EXPECT_EQ(exits->exits, 1);
  EXPECT_EQ(late->Folded(), "TriggerStay:Gate TriggerExit:Gate");
}

TEST_F(PhysicsTest, IgnoredLayersNeitherCollideNorReport) {
  GameObject* ground = Box("Ground", Vector3::zero, Vector3(10, 1, 10));
  ground->SetLayer(9);
  GameObject* crate = Box("Crate", Vector3(0, 2, 0), Vector3::one, Body::Dynamic);
  crate->SetLayer(8);
  auto* log = crate->AddComponent<ContactLog>();
  Physics::IgnoreLayerCollision(8, 9);
  // Asked with the layers swapped: the setting holds for the pair, whichever comes first.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  Seconds(1);
  // Had the ground held it, the crate would rest at y = 1: the ground's top at 0.5 plus half its
  // height.
  EXPECT_LT(crate->transform()->position().y, -1.f);
  EXPECT_EQ(log->Folded(), "");
}

// A sliding contact's friction is the product of the two colliders' own, and a body with
// colliders of different friction grips by the one that touches.
struct FrictionCase {
  const char* name;
  float floor, skid, roof;  // the floor's friction; the body's lower box, which slides, and upper box
  float mu;
};

class FrictionTest : public PhysicsTest, public ::testing::WithParamInterface<FrictionCase> {};

TEST_P(FrictionTest, ASlidingBoxSlowsByItsContactsFriction) {
  const FrictionCase& c = GetParam();
  Box("Floor", {0, -0.5f, 0}, {60, 1, 60})->GetComponent<BoxCollider>()->SetFriction(c.floor);
  GameObject* crate = GameObject::Create("Crate");
  crate->transform()->SetPosition({0, 0.25f, 0});
  GameObject* skid = Box("Skid", {0, 0.25f, 0}, {1, 0.5f, 1});
  GameObject* roof = Box("Roof", {0, 1, 0}, {0.6f, 0.5f, 0.6f});
  skid->GetComponent<BoxCollider>()->SetFriction(c.skid);
  roof->GetComponent<BoxCollider>()->SetFriction(c.roof);
  skid->transform()->SetParent(crate->transform());
  roof->transform()->SetParent(crate->transform());
  Rigidbody* rb = AddBody(crate, Body::Dynamic);
  Seconds(0.3f);
  rb->SetVelocity({4, 0, 0});
  Seconds(0.5f);
  EXPECT_NEAR(4 - rb->velocity().x, c.mu * 9.81f * 0.5f, 0.15f);
}

const FrictionCase kFriction[] = {
    {"Defaults", 0.6f, 0.6f, 0.6f, 0.36f},
    {"SlipperyFloor", 0.1f, 0.6f, 0.6f, 0.06f},
    {"SlipperySkid", 0.6f, 0.05f, 0.6f, 0.03f},
    {"FrictionlessSkid", 0.6f, 0, 0.6f, 0},
    {"OnlyTheRoofSlippery", 0.6f, 0.6f, 0.05f, 0.36f},
};

INSTANTIATE_TEST_SUITE_P(Friction, FrictionTest, ::testing::ValuesIn(kFriction),
                         [](const ::testing::TestParamInfo<FrictionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hs::test

