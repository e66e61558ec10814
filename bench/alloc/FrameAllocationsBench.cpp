// Heap allocations per frame of "Main_Scene" in steady play: the player walking with the stick
// held, riding the bike at speed, the bike falling from high up, and standing while the traffic
// drives. Each case is set up by
// a few scenario lines, warmed up, then counted over a run of frames.
//
//   bench_alloc [--frames N] [--warm-up N] [--sites PERIOD] [--case NAME]
//
// --sites keeps the call stack of every PERIODth allocation and prints the most frequent ones.
// Allocations through malloc directly (Bullet, Detour, SQLite) are not counted.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/HeadlessSession.h"
#include "app/ScenarioRunner.h"
#include "bench/alloc/AllocationSites.h"
#include "platform/runtime/Engine.h"
#include "scenes/SceneCatalog.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

struct Case {
  const char* name;
  const char* setUp;  // scenario lines
  const char* after;  // scenario lines that print the state the counted frames ended in
};

constexpr const char* kOnFoot =
    "prefs fresh\n"
    "pref int isFirstTime 1\n"
    "scene Main_Scene\n"
    "click ComponentsController.menuPanel/PlayButton\n"
    "wait 2\n";

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"walking", "axis Vertical 1\n", "print obj:Player.position\n"},
      {"riding",
       "press Ride\n"
       "frames 1\n"
       "wait 2\n"
       "teleport ComponentsController.bike -390 0 -390 90\n"
       "wait 1\n"
       "axis Vertical 1\n"
       "until ComponentsController.bike.BikeControl.speed >= 40 within 10\n"
       "axis Vertical 0.3\n",
       "print ComponentsController.bike.BikeControl.speed\nprint BikeControl.iscrash\n"},
      {"airborne",
       "press Ride\n"
       "frames 1\n"
       "wait 2\n"
       "teleport ComponentsController.bike -390 40000 -390 90\n",
       "print ComponentsController.bike.position.y\n"},
      {"traffic", "", ""},
  };
  return cases;
}

struct Options {
  int frames = 600;
  int warmUp = 300;
  long sitePeriod = 0;
  std::string only;
};

bool Parse(int argc, char** argv, Options* options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const char* value = argv[i + 1];
    if (flag == "--frames") {
      options->frames = std::max(1, std::atoi(value));
    } else if (flag == "--warm-up") {
      options->warmUp = std::max(0, std::atoi(value));
    } else if (flag == "--sites") {
      options->sitePeriod = std::max(0L, std::atol(value));
    } else if (flag == "--case") {
      options->only = value;
    } else {
      return false;
    }
  }
  return argc % 2 == 1;
}

// 0 when the case ran; the failing status of its set-up otherwise.
int RunCase(const Case& c, const Options& options) {
  std::string error;
  const auto session = hs::HeadlessSession::Open({"", true, 1, false}, &error);
  if (!session) {
    std::fprintf(stderr, "bench_alloc: %s\n", error.c_str());
    return 2;
  }
  hs::ScenarioRunner runner(false);
  if (const int status = runner.RunText(c.name, std::string(kOnFoot) + c.setUp); status != 0) return status;
  for (int i = 0; i < options.warmUp; ++i) hs::Engine::Frame(kFrame);
  hs::bench::AllocationSites::Start(options.sitePeriod);
  for (int i = 0; i < options.frames; ++i) hs::Engine::Frame(kFrame);
  const long count = hs::bench::AllocationSites::Stop();
  std::printf("%-8s %8.2f allocations/frame (%ld in %d frames)\n", c.name, static_cast<double>(count) / options.frames,
              count, options.frames);
  if (options.sitePeriod > 0) hs::bench::AllocationSites::PrintTop(stdout, 12);
  std::fflush(stdout);
  return runner.RunText(c.name, c.after);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, &options)) {
    std::fprintf(stderr, "usage: bench_alloc [--frames N] [--warm-up N] [--sites PERIOD] [--case NAME]\n");
    return 2;
  }
  scenes::RegisterAllScenes();
  int status = 0;
  for (const Case& c : Cases()) {
    if (!options.only.empty() && options.only != c.name) continue;
    if (const int failed = RunCase(c, options)) status = failed;
  }
  return status;
}
