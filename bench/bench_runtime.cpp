// Runtime hot paths: phase dispatch against a bare virtual loop, routine resumption, event raise.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/common/AllocationCounter.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"

namespace hs {
namespace {

using bench::AllocationCounter;

constexpr int kBehaviours = 10000;
constexpr int kRoutines = 10000;
constexpr int kSubscribers = 100;

class Spinner : public Behaviour {
  HS_COMPONENT(Spinner)

 public:
  void Update() override { ++turns; }
  int turns = 0;
};

// A scene of `count` spinners, started and in the Update list.
std::vector<Component*> SpinnerScene(int count) {
  Engine::Shutdown();
  std::vector<Component*> spinners;
  for (int i = 0; i < count; ++i) spinners.push_back(GameObject::Create("S")->AddComponent<Spinner>());
  SceneManager::GetActiveScene()->FlushPendingStarts();
  return spinners;
}

void BM_SceneRunUpdate(benchmark::State& state) {
  SpinnerScene(kBehaviours);
  Scene* scene = SceneManager::GetActiveScene();
  AllocationCounter allocations;
  for (auto _ : state) scene->RunUpdate();
  allocations.Report(state);
  state.SetItemsProcessed(state.iterations() * kBehaviours);
  Engine::Shutdown();
}
BENCHMARK(BM_SceneRunUpdate);

// The floor: the same objects called through a plain vector of pointers.
void BM_PlainVirtualUpdate(benchmark::State& state) {
  std::vector<Component*> spinners = SpinnerScene(kBehaviours);
  for (auto _ : state) {
    for (Component* c : spinners) c->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kBehaviours);
  Engine::Shutdown();
}
BENCHMARK(BM_PlainVirtualUpdate);

// A whole frame of the same scene: one fixed step (no FixedUpdate overrides), Update, routines,
// LateUpdate and the end-of-frame work.
void BM_WholeFrame(benchmark::State& state) {
  SpinnerScene(kBehaviours);
  Engine::Frame(0.02f);  // the first frame creates the scene of kept objects
  AllocationCounter allocations;
  for (auto _ : state) Engine::Frame(0.02f);
  allocations.Report(state);
  state.SetItemsProcessed(state.iterations() * kBehaviours);
  Engine::Shutdown();
}
BENCHMARK(BM_WholeFrame);

Routine EveryFrame() {
  for (;;) co_await NextFrame{};
}

Routine EveryZeroSeconds() {
  for (;;) co_await WaitSeconds{0};
}

// Each iteration is one frame in which every waiting routine resumes once and waits again.
void BM_ResumeWaitingRoutines(benchmark::State& state) {
  Engine::Shutdown();
  const bool seconds = state.range(0) == 1;
  auto* host = GameObject::Create("Host")->AddComponent<Spinner>();
  for (int i = 0; i < kRoutines; ++i) host->StartRoutine(seconds ? EveryZeroSeconds() : EveryFrame());
  RoutineScheduler& scheduler = RoutineScheduler::Main();
  AllocationCounter allocations;
  for (auto _ : state) {
    Time::BeginFrame(0.016f);
    scheduler.AdvanceClocks(Time::deltaTime(), Time::unscaledDeltaTime());
    scheduler.ResumeFrame();
  }
  allocations.Report(state);
  state.SetLabel(seconds ? "WaitSeconds{0}" : "NextFrame");
  state.counters["per_resume"] =
      benchmark::Counter(kRoutines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  Engine::Shutdown();
}
BENCHMARK(BM_ResumeWaitingRoutines)->Arg(0)->Arg(1);

Event<void(int)> g_tick;

void BM_RaiseEventWithOwnedSubscribers(benchmark::State& state) {
  Engine::Shutdown();
  std::vector<Spinner*> listeners;
  for (int i = 0; i < kSubscribers; ++i) {
    auto* s = GameObject::Create("L")->AddComponent<Spinner>();
    g_tick.Subscribe(s, [s](int n) { s->turns += n; });
    listeners.push_back(s);
  }
  for (auto _ : state) g_tick.Raise(1);
  state.SetItemsProcessed(state.iterations() * kSubscribers);
  g_tick.Clear();
  Engine::Shutdown();
}
BENCHMARK(BM_RaiseEventWithOwnedSubscribers);

}  // namespace
}  // namespace hs

int main(int argc, char** argv) {
  hs::Log::SetEcho(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
