#pragma once
// What the whole-city benchmarks share: the thread's processor clock, percentiles, and the
// mission city loaded headless at a multiple of its population and played until it settles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessSession.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/SceneManager.h"
#include "scenes/SceneCatalog.h"
#include "traffic/TrafficPopulation.h"

namespace hs::bench {

constexpr float kCityFrame = 1.f / 60.f;
// Frames played before timing: the city settles (first destinations, cars finding their lanes).
constexpr int kCityWarmUp = 120;

// The thread's own processor time, so that a busy machine's other programs do not show as spikes.
inline double ThreadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

inline double Percentile(std::vector<double> times, double p) {
  if (times.empty()) return 0;
  std::sort(times.begin(), times.end());
  return times[std::min(times.size() - 1, static_cast<size_t>(p * static_cast<double>(times.size())))];
}

// "Main_Scene" at state.range(0) times its cars and people, settled; null (the benchmark
// skipped) when no session can be had. The population factor goes back to 1 with the session.
inline std::unique_ptr<HeadlessSession> LoadCity(benchmark::State& state) {
  std::string error;
  auto session = HeadlessSession::Open({"", true, 1, false}, &error);
  if (!session) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  scenes::RegisterAllScenes();
  game::TrafficPopulation::factor = static_cast<float>(state.range(0));
  SceneManager::LoadScene("Main_Scene");
  for (int i = 0; i < kCityWarmUp; ++i) Engine::Frame(kCityFrame);
  return session;
}

}  // namespace hs::bench
