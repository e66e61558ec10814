// One frame of the walking player among the city's buildings: the path check (the sweep that
// stops it at walls and slides it along them) with the physics step around it.
#include <benchmark/benchmark.h>

#include "bench/common/AllocationCounter.h"
#include "bench/physics/BenchCity.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/services/character/WalkingCharacter.h"

namespace hs::bench {
namespace {

constexpr float kFrame = 0.02f;

// Runs along a building's wall (diagonally into it, so that it slides) and then back out into
// the open, over and over.
void BM_WalkerFrame(benchmark::State& state) {
  Engine::Shutdown();
  Log::SetEcho(false);
  Physics::ResetSettings();
  PhysicsSystem physics;
  Engine::AddSystem(&physics);
  BenchCity city(600, false);
  const Vector3 wall = city.buildings().front()->transform()->position();
  GameObject* walker = GameObject::Create("Walker");
  walker->transform()->SetPosition({wall.x - 12, 0.15f, wall.z});
  walker->AddComponent<WalkingCharacter>();
  int frame = 0;
  AllocationCounter allocations;
  for (auto _ : state) {
    const bool in = (frame++ / 150) % 2 == 0;
    Input::SetAxis("Horizontal", in ? 1.f : -1.f);
    Input::SetAxis("Vertical", in ? 0.4f : -0.4f);
    Engine::Frame(kFrame);
  }
  allocations.Report(state);
  Input::Reset();
  Engine::Shutdown();
  Engine::RemoveSystem(&physics);
}
BENCHMARK(BM_WalkerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hs::bench
