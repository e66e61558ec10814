// One fixed physics step of a busy city: 200 dynamic bodies (15 of them cars on 60 wheels),
// the city's static boxes and 300 triggers, with contacts dispatched.
#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace hs::bench
