// Building the navigation mesh of a 600 m × 600 m city, loading it once kept, and one crowd
// update of 200 agents.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "bench/common/AllocationCounter.h"
#include "bench/physics/BenchCity.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"

namespace hs::bench {
namespace {

// Equals the number of street points in the 600 m city (10 × 10 blocks, two each), so every agent
// starts at its own point.
constexpr int kAgents = 200;

void BM_NavMeshBuild(benchmark::State& state) {
  Engine::Shutdown();
  Log::SetEcho(false);
  NavMeshBuildSettings settings;
  settings.threads = static_cast<int>(state.range(0));
  NavMesh::SetBuildSettings(settings);
  BenchCity city(600, true);
  for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Build());
  state.counters["threads"] = static_cast<double>(settings.threads);
  // The settings outlive this function, so they are put back to the defaults before another
  // benchmark builds a mesh.
  NavMesh::SetBuildSettings({});
  Engine::Shutdown();
}
BENCHMARK(BM_NavMeshBuild)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same city's mesh once it has been kept: gathering the geometry, its key, and the load.
void BM_NavMeshLoadKept(benchmark::State& state) {
  Engine::Shutdown();
  Log::SetEcho(false);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "hs-bench-navcache";
  // A mesh left by an earlier run would otherwise be there before the untimed build below.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  NavMesh::SetCacheDirectory(dir.string());
  BenchCity city(600, true);
  // Untimed: this build fills the empty directory, so that the timed ones find the mesh already
  // kept.
  NavMesh::Build();
  for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Build());
  NavMesh::SetCacheDirectory("");
  std::filesystem::remove_all(dir);
  Engine::Shutdown();
}
BENCHMARK(BM_NavMeshLoadKept)->Unit(benchmark::kMillisecond);

void BM_CrowdUpdate(benchmark::State& state) {
  Engine::Shutdown();
  Log::SetEcho(false);
  BenchCity city(600, true);
  NavMesh::Build();
  const auto& places = city.streets();
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < kAgents; ++i) {
    GameObject* g = GameObject::Create("Walker");
    g->transform()->SetPosition(places[static_cast<size_t>(i) % places.size()] +
                                Vector3(0, 0, static_cast<float>(i % 3) - 1));
    NavMeshAgent* a = g->AddComponent<NavMeshAgent>();
    // 37 shares no factor with 200, so the destinations are all different: agent 0 heads for point
    // 11, agent 1 for point 48. None is sent to the point it starts from.
    a->SetDestination(places[static_cast<size_t>(i * 37 + 11) % places.size()]);
    agents.push_back(a);
  }
  NavigationSystem navigation;
  // One simulated second, run before the counter below takes its starting value, so start-up work
  // stays out of both the time and the allocation figure.
  for (int i = 0; i < 60; ++i) navigation.Navigate(1 / 60.f);
  AllocationCounter allocations;
  for (auto _ : state) navigation.Navigate(1 / 60.f);
  allocations.Report(state);
  // Shows how many agents still walk faster than 0.5 at the end; a low count means the timed
  // updates had less movement to work on.
  int moving = 0;
  for (NavMeshAgent* a : agents) moving += a->velocity().magnitude() > 0.5f ? 1 : 0;
  state.counters["moving"] = moving;
  Engine::Shutdown();
}
BENCHMARK(BM_CrowdUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hs::bench
