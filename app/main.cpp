// hotslice: the game's program. Until the desktop front end lands every run is headless: a
// scenario (--scenario), or a scene played for a while with a summary (--scene, --bench).
#include <CLI/CLI.hpp>

#include <cmath>
#include <iostream>
#include <memory>

#include "app/CrashGuard.h"
#include "app/HeadlessSession.h"
#include "app/ScenarioRunner.h"
#include "app/SceneRunner.h"
#include "platform/runtime/SceneManager.h"
#include "scenes/SceneCatalog.h"

namespace {

constexpr double kDefaultSeconds = 10;

struct CommandLine {
  bool headless = false;
  bool verbose = false;
  bool bench = false;
  std::string scenario;
  std::string scene;
  std::string dataDir;
  uint32_t seed = 0;
  double seconds = kDefaultSeconds;
  long long frames = -1;
};

int RunScenario(const CommandLine& cl) {
  hs::HeadlessSession::Options options{cl.dataDir, true, cl.seed, cl.verbose};
  std::string error;
  const auto session = hs::HeadlessSession::Open(options, &error);
  if (!session) {
    std::cerr << cl.scenario << ":0: " << error << "\n";
    return 2;
  }
  hs::CrashGuard::Install();
  hs::ScenarioRunner runner(cl.verbose);
  return runner.RunFile(cl.scenario);
}

int RunScene(const CommandLine& cl) {
  hs::HeadlessSession::Options options{cl.dataDir, false, cl.seed, cl.verbose};
  std::string error;
  const auto session = hs::HeadlessSession::Open(options, &error);
  if (!session) {
    std::cerr << "hotslice: " << error << "\n";
    return 2;
  }
  hs::SceneRunner::Options run;
  run.scene = cl.scene.empty() ? hs::SceneManager::NameOfBuildIndex(0) : cl.scene;
  run.frames = cl.frames >= 0 ? cl.frames : std::llround(cl.seconds / hs::SceneRunner::kFrameDelta);
  run.bench = cl.bench;
  return hs::SceneRunner::Run(run);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Hot Slice"};
  CommandLine cl;
  cli.add_flag("--headless", cl.headless, "run without window, GPU or sound device");
  auto* scenario = cli.add_option("--scenario", cl.scenario, "run a scenario file and exit with its status");
  auto* scene = cli.add_option("--scene", cl.scene, "play this scene and print a summary");
  auto* seconds = cli.add_option("--seconds", cl.seconds, "game seconds to play the scene (60 frames a second)")
                      ->check(CLI::Range(0.0, 86400.0));
  auto* frames = cli.add_option("--frames", cl.frames, "frames to play the scene")->check(CLI::Range(0LL, 100000000LL));
  cli.add_flag("--bench", cl.bench, "also print frame-time figures");
  cli.add_option("--seed", cl.seed, "seed of the random source");
  cli.add_option("--data-dir", cl.dataDir, "where the game stores its data");
  cli.add_flag("--verbose", cl.verbose, "echo each scenario command and every log line");
  seconds->excludes(frames);
  scenario->excludes(scene)->excludes(seconds)->excludes(frames);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help exits 0; a faulty command line exits 2, as a faulty scenario line does.
    return cli.exit(e) == 0 ? 0 : 2;
  }

  if (!cl.headless) std::cerr << "hotslice: the desktop front end is not built yet; running headless\n";
  scenes::RegisterAllScenes();
  return scenario->count() > 0 ? RunScenario(cl) : RunScene(cl);
}
