// One fixed physics step of a busy city: 200 dynamic bodies (15 of them cars on 60 wheels),
// the city's static boxes and 300 triggers, with contacts dispatched; and the step's cost
// against the number of static colliders.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/common/AllocationCounter.h"
#include "bench/physics/BenchCity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/services/carkit/CarController.h"

namespace hs::bench {
namespace {

constexpr int kCars = 15;
constexpr int kCrates = 185;
constexpr int kTriggers = 300;
constexpr float kStep = 0.02f;

// Counts the trigger callbacks, as the game's stop lines and zones would handle them.
class TriggerCount : public Behaviour {
  HS_COMPONENT(TriggerCount)

 public:
  void OnTriggerEnter(Collider*) override { ++count; }
  void OnTriggerStay(Collider*) override { ++count; }
  void OnTriggerExit(Collider*) override { ++count; }
  long count = 0;
};

struct BusyCity {
  BusyCity() : city(600, false) {
    const auto& streets = city.streets();
    for (int i = 0; i < kTriggers; ++i) {
      GameObject* t = GameObject::Create("StopLine");
      t->transform()->SetPosition(streets[static_cast<size_t>(i) % streets.size()] +
                                  Vector3(0, 1, static_cast<float>(i / streets.size()) * 8 - 8));
      auto* box = t->AddComponent<BoxCollider>();
      box->SetSize({12, 2, 1});
      box->SetIsTrigger(true);
      t->AddComponent<TriggerCount>();
    }
    for (int i = 0; i < kCars; ++i) {
      GameObject* g = GameObject::Create("Car");
      g->transform()->SetPosition(streets[static_cast<size_t>(i * 7) % streets.size()] + Vector3(2, 0.6f, 0));
      CarController* car = CarController::Assemble(g, {});
      car->SetMaxSpeed(40);
      car->Move(0, 0.6f, 0, 0);
    }
    for (int i = 0; i < kCrates; ++i) {
      GameObject* g = GameObject::Create("Crate");
      const Vector3 street = streets[static_cast<size_t>(i * 3 + 1) % streets.size()];
      g->transform()->SetPosition(street + Vector3(static_cast<float>(i % 5) - 2, 0.5f + static_cast<float>(i % 3), 0));
      g->AddComponent<BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
      crates.push_back(g->AddComponent<Rigidbody>());
    }
    for (int i = 0; i < 100; ++i) Kick(i), physics.FixedStep(kStep);
  }
  // Keeps the crates moving (resting bodies fall asleep and cost nothing).
  void Kick(int step) {
    if (step % 50 != 0) return;
    for (size_t i = 0; i < crates.size(); ++i) {
      const float s = (i + static_cast<size_t>(step / 50)) % 2 ? 4.f : -4.f;
      crates[i]->SetVelocity(i % 2 ? Vector3(s, 0, 0) : Vector3(0, 0, s));
    }
  }

  BenchCity city;
  std::vector<Rigidbody*> crates;
  PhysicsSystem physics;
};

void BM_PhysicsStep(benchmark::State& state) {
  Engine::Shutdown();
  Physics::ResetSettings();
  BusyCity world;
  int step = 0;
  AllocationCounter allocations;
  for (auto _ : state) {
    world.Kick(++step);
    world.physics.FixedStep(kStep);
  }
  allocations.Report(state);
  state.counters["static"] = world.city.pieceCount();
  state.counters["triggers"] = kTriggers;
  state.counters["dynamic"] = kCars + kCrates;
  Engine::Shutdown();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// The same moving scene (40 crates kept sliding, 4 driving cars, a walker-like kinematic body)
// in a clear square, among a growing number of static props around it, a quarter of them
// triggers (stop lines, zones). The step's cost should not follow the props.
struct PropField {
  static constexpr float kClear = 30.f;  // half-size of the square the moving bodies keep to
  static constexpr float kSpacing = 4.f;

  explicit PropField(int props) {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({2000, 1, 2000});
    for (int i = 0, placed = 0; placed < props; ++i) {
      const int ring = static_cast<int>(std::sqrt(static_cast<float>(props))) + 20;
      const Vector3 at((static_cast<float>(i % ring) - ring / 2.f) * kSpacing, 1,
                       (static_cast<float>(i / ring) - ring / 2.f) * kSpacing);
      if (std::fabs(at.x) < kClear && std::fabs(at.z) < kClear) continue;
      GameObject* g = GameObject::Create("Prop");
      g->transform()->SetPosition(at);
      auto* box = g->AddComponent<BoxCollider>();
      box->SetSize({1.5f, 2, 1.5f});
      box->SetIsTrigger(placed % 4 == 0);
      ++placed;
    }
    for (int i = 0; i < 4; ++i) {
      GameObject* g = GameObject::Create("Car");
      g->transform()->SetPosition({-20.f + 12.f * static_cast<float>(i), 0.6f, -20});
      CarController* car = CarController::Assemble(g, {});
      car->SetMaxSpeed(30);
      car->Move(0.3f, 0.5f, 0, 0);
    }
    for (int i = 0; i < 40; ++i) {
      GameObject* g = GameObject::Create("Crate");
      g->transform()->SetPosition({static_cast<float>(i % 8) * 5 - 18, 0.45f, static_cast<float>(i / 8) * 5});
      g->AddComponent<BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
      crates.push_back(g->AddComponent<Rigidbody>());
    }
    GameObject* walker = GameObject::Create("Walker");
    walker->AddComponent<BoxCollider>()->SetSize({0.7f, 1.8f, 0.7f});
    walkerBody = walker->AddComponent<Rigidbody>();
    walkerBody->SetIsKinematic(true);
    for (int step = 0; step < 50; ++step) Advance(step);
  }
  void Advance(int step) {
    if (step % 25 == 0) {
      for (size_t i = 0; i < crates.size(); ++i) {
        const float s = (i + static_cast<size_t>(step / 25)) % 2 ? 3.f : -3.f;
        crates[i]->SetVelocity(i % 2 ? Vector3(s, 0, 0) : Vector3(0, 0, s));
      }
    }
    const float t = static_cast<float>(step) * kStep;
    walkerBody->MovePosition({10 * std::sin(t * 0.2f), 0.9f, 10 * std::cos(t * 0.2f)});
    physics.FixedStep(kStep);
  }

  std::vector<Rigidbody*> crates;
  Rigidbody* walkerBody = nullptr;
  PhysicsSystem physics;
};

void BM_StepAmongStaticProps(benchmark::State& state) {
  Engine::Shutdown();
  Physics::ResetSettings();
  PropField field(static_cast<int>(state.range(0)));
  int step = 50;
  for (auto _ : state) field.Advance(++step);
  state.counters["static"] = static_cast<double>(state.range(0));
  Engine::Shutdown();
}
BENCHMARK(BM_StepAmongStaticProps)->Arg(0)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMicrosecond);

// An airborne two-wheeler whose game code sets its centre of mass every step: the same value
// (0) or, as a bike in the air does, one value at the start of the step and another later (1).
void BM_AirborneCentreOfMass(benchmark::State& state) {
  Engine::Shutdown();
  Physics::ResetSettings();
  PhysicsSystem physics;
  GameObject* ground = GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
  GameObject* bike = GameObject::Create("Bike");
  bike->transform()->SetPosition({0, 1e4f, 0});
  bike->AddComponent<BoxCollider>()->SetSize({0.4f, 0.6f, 1.8f});
  auto* body = bike->AddComponent<Rigidbody>();
  body->SetMass(200);
  body->SetUseGravity(false);
  for (float z : {0.7f, -0.7f}) {
    GameObject* w = GameObject::Create("Wheel", bike->transform());
    w->transform()->SetLocalPosition({0, -0.1f, z});
    w->AddComponent<WheelCollider>()->SetRadius(0.3f);
  }
  const bool switching = state.range(0) != 0;
  for (auto _ : state) {
    body->SetCenterOfMass({0, -0.6f, 0});
    benchmark::DoNotOptimize(body->velocity());
    if (switching) body->SetCenterOfMass({0, 0.3f, 0});
    physics.FixedStep(kStep);
  }
  Engine::Shutdown();
}
BENCHMARK(BM_AirborneCentreOfMass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hs::bench
