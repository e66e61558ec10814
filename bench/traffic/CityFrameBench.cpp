// The whole frame of "Main_Scene" at a multiple of its authored cars and people: the median and
// p99 of the frame's processor time, and the median frame shared out over the cars and people.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessSession.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/SceneManager.h"
#include "scenes/SceneCatalog.h"
#include "traffic/TrafficLevelOfDetail.h"
#include "traffic/TrafficPopulation.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
// Frames played before timing: the city settles (first destinations, cars finding their lanes).
constexpr int kWarmUp = 120;

// The thread's own processor time, so that a busy machine's other programs do not show as spikes.
double ThreadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double Percentile(std::vector<double> times, double p) {
  std::sort(times.begin(), times.end());
  return times[std::min(times.size() - 1, static_cast<size_t>(p * static_cast<double>(times.size())))];
}

void BM_CityFrame(benchmark::State& state) {
  std::string error;
  const auto session = hs::HeadlessSession::Open({"", true, 1, false}, &error);
  if (!session) {
    state.SkipWithError(error.c_str());
    return;
  }
  scenes::RegisterAllScenes();
  game::TrafficPopulation::factor = static_cast<float>(state.range(0));
  hs::SceneManager::LoadScene("Main_Scene");
  for (int i = 0; i < kWarmUp; ++i) hs::Engine::Frame(kFrame);
  const auto* detail = hs::FindObjectOfType<game::TrafficLevelOfDetail>(false);
  const double cars = detail ? static_cast<double>(detail->cars.size()) : 0;
  const double people = detail ? static_cast<double>(detail->people.size()) : 0;
  std::vector<double> times;
  // A frame's time past this many medians is printed with its number, to find what spikes.
  const char* traceAt = std::getenv("HS_BENCH_SPIKES");
  for (auto _ : state) {
    const double start = ThreadMilliseconds();
    hs::Engine::Frame(kFrame);
    times.push_back(ThreadMilliseconds() - start);
  }
  const double median = Percentile(times, 0.5);
  if (traceAt)
    for (size_t i = 0; i < times.size(); ++i)
      if (times[i] > median * std::atof(traceAt)) std::fprintf(stderr, "frame %zu: %.3f ms\n", i + kWarmUp, times[i]);
  state.counters["median_ms"] = median;
  state.counters["p99_ms"] = Percentile(times, 0.99);
  state.counters["cars"] = cars;
  state.counters["people"] = people;
  state.counters["us_per_agent"] = cars + people > 0 ? median * 1000 / (cars + people) : 0;
  state.counters["simplified"] = detail ? detail->simplifiedCount : 0;
  state.counters["unavoiding"] = detail ? detail->unavoidingCount : 0;
  game::TrafficPopulation::factor = 1;
}
BENCHMARK(BM_CityFrame)->Arg(1)->Arg(10)->Arg(30)->Arg(100)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
