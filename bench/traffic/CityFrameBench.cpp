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

#include "bench/common/CityBench.h"
#include "traffic/TrafficLevelOfDetail.h"
#include "traffic/TrafficPopulation.h"

namespace {

using hs::bench::Percentile;
using hs::bench::ThreadMilliseconds;

void BM_CityFrame(benchmark::State& state) {
  const auto session = hs::bench::LoadCity(state);
  if (!session) return;
  const auto* detail = hs::FindObjectOfType<game::TrafficLevelOfDetail>(false);
  const double cars = detail ? static_cast<double>(detail->cars.size()) : 0;
  const double people = detail ? static_cast<double>(detail->people.size()) : 0;
  std::vector<double> times;
  // A frame's time past this many medians is printed with its number, to find what spikes.
  const char* traceAt = std::getenv("HS_BENCH_SPIKES");
  for (auto _ : state) {
    const double start = ThreadMilliseconds();
    hs::Engine::Frame(hs::bench::kCityFrame);
    times.push_back(ThreadMilliseconds() - start);
  }
  const double median = Percentile(times, 0.5);
  if (traceAt)
    for (size_t i = 0; i < times.size(); ++i)
      if (times[i] > median * std::atof(traceAt)) std::fprintf(stderr, "frame %zu: %.3f ms\n", i + hs::bench::kCityWarmUp, times[i]);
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
