// The city's first load with and without the built-in navigation mesh, and the floor under the
// game's frame: "Main_Scene" at a multiple of its authored cars and people,
// and beside it the same world in the bare libraries (bench/floor/BarePhysics, BareCrowd) — its
// colliders in Bullet, its agents in a Detour crowd on the mesh the program has built in. Each
// iteration times one game frame and one floor frame (thread processor time); the counters are
// the medians, their ratio, and the floor's Bullet and Detour shares.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/common/CityBench.h"
#include "bench/floor/BareCrowd.h"
#include "bench/floor/BarePhysics.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Time.h"
#include "traffic/TrafficPopulation.h"

namespace {

using hs::bench::kCityFrame;
using hs::bench::ThreadMilliseconds;

double Median(const std::vector<double>& times) { return hs::bench::Percentile(times, 0.5); }

std::vector<unsigned char> BakedMesh() {
  std::ifstream in(HS_CITY_NAVMESH_FILE, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <class T>
std::vector<T*> Enabled() {
  std::vector<T*> out = hs::FindObjectsOfType<T>(false);
  std::erase_if(out, [](const T* c) { return !c->isEnabled(); });
  return out;
}

void BM_CityFloor(benchmark::State& state) {
  const auto session = hs::bench::LoadCity(state);
  if (!session) return;

  const std::vector<hs::NavMeshAgent*> agents = Enabled<hs::NavMeshAgent>();
  const std::vector<unsigned char> mesh = BakedMesh();
  hs::bench::BarePhysics physics(Enabled<hs::Collider>(), agents);
  hs::bench::BareCrowd crowd(agents, mesh.data(), mesh.size());
  if (!crowd.ready()) {
    state.SkipWithError("the built-in navigation mesh could not be loaded");
    return;
  }
  const float fixedStep = hs::Time::fixedDeltaTime();
  for (int i = 0; i < hs::bench::kCityWarmUp; ++i) crowd.Frame(kCityFrame);

  std::vector<double> game, bullet, detour, floor;
  for (auto _ : state) {
    double start = ThreadMilliseconds();
    hs::Engine::Frame(kCityFrame);
    game.push_back(ThreadMilliseconds() - start);

    start = ThreadMilliseconds();
    crowd.Frame(kCityFrame);
    for (int i = 0; i < static_cast<int>(agents.size()); ++i)
      if (const float* p = crowd.position(i)) physics.Follow(i, btVector3(p[0], p[1], p[2]));
    const double crowdDone = ThreadMilliseconds();
    physics.Frame(kCityFrame, fixedStep);
    const double end = ThreadMilliseconds();
    detour.push_back(crowdDone - start);
    bullet.push_back(end - crowdDone);
    floor.push_back(end - start);
  }
  const double gameMedian = Median(game), floorMedian = Median(floor);
  state.counters["game_ms"] = gameMedian;
  // The worst game frame in processor time: the hitches of the game itself, not of a busy machine.
  state.counters["game_worst_ms"] = hs::bench::Percentile(game, 1);
  state.counters["floor_ms"] = floorMedian;
  state.counters["ratio"] = floorMedian > 0 ? gameMedian / floorMedian : 0;
  state.counters["bullet_ms"] = Median(bullet);
  state.counters["detour_ms"] = Median(detour);
  state.counters["objects"] = physics.objectCount();
  state.counters["agents"] = crowd.agentCount();
  std::printf("factor %lld: game %.3f ms, bare libraries %.3f ms (Bullet %.3f, Detour %.3f): %.2fx\n",
              static_cast<long long>(state.range(0)), gameMedian, floorMedian, Median(bullet), Median(detour),
              floorMedian > 0 ? gameMedian / floorMedian : 0);
  game::TrafficPopulation::factor = 1;
}
BENCHMARK(BM_CityFloor)->Arg(1)->Arg(10)->Arg(100)->Iterations(600)->Unit(benchmark::kMillisecond);

// A first start: the city loaded and its first frame played in a fresh, empty data directory,
// with the program's built-in mesh (1) or without it, so that Recast builds it (0). Wall time.
void BM_CityFirstLoad(benchmark::State& state) {
  const std::vector<unsigned char> mesh = BakedMesh();
  if (state.range(0)) hs::NavMesh::AddBuiltInMesh(mesh.data(), mesh.size());
  scenes::RegisterAllScenes();
  for (auto _ : state) {
    state.PauseTiming();
    std::string error;
    auto session = hs::HeadlessSession::Open({"", true, 1, false}, &error);
    if (!session) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.ResumeTiming();
    hs::SceneManager::LoadScene("Main_Scene");
    hs::Engine::Frame(kCityFrame);
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
  hs::NavMesh::ClearBuiltInMeshes();
}
BENCHMARK(BM_CityFirstLoad)->Arg(0)->Arg(1)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
