// hotslice: the game's program. By default the desktop game in a window; with --headless a
// scenario (--scenario), or a scene played for a while with a summary (--scene, --bench).
#include <CLI/CLI.hpp>

#include <cmath>
#include <iostream>
#include <memory>

#include "app/BuiltInNavMeshes.h"
#include "app/CrashGuard.h"
#include "app/HeadlessSession.h"
#include "app/ScenarioRunner.h"
#include "app/SceneRunner.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/desktop/DesktopApp.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/SceneManager.h"
#include "platform/store/Prefs.h"
#include "scenes/SceneCatalog.h"
#include "traffic/TrafficPopulation.h"

namespace {

constexpr double kDefaultSeconds = 10;

struct CommandLine {
  bool headless = false;
  bool verbose = false;
  bool bench = false;
  bool fullscreen = false;
  bool autoplay = false;
  bool lawless = false;
  bool novice = false;
  int runs = 1;
  int deliveries = 10;
  int reloadEvery = 0;
  std::string scenario;
  std::string scene;
  std::string screenshot;
  std::string population;
  float populationFactor = 1;
  int width = 1280;
  int height = 720;
  std::string quality;
  float renderScale = 0;
  std::string dataDir;
  uint32_t seed = 0;
  double seconds = kDefaultSeconds;
  long long frames = -1;
};

// Game settings from the command line; after the session has put the game statics back to their
// starting values.
void ApplySettings(const CommandLine& cl) { game::TrafficPopulation::factor = cl.populationFactor; }

// Opens the session (`scripted`: on a data directory of its own) and applies the game settings;
// null, with the reason printed after `prefix`, when it cannot open.
std::unique_ptr<hs::HeadlessSession> OpenSession(const CommandLine& cl, bool scripted, const std::string& prefix) {
  const hs::HeadlessSession::Options options{cl.dataDir, scripted, cl.seed, cl.verbose};
  std::string error;
  auto session = hs::HeadlessSession::Open(options, &error);
  if (!session) {
    std::cerr << prefix << error << "\n";
    return nullptr;
  }
  ApplySettings(cl);
  return session;
}

int RunScenario(const CommandLine& cl) {
  const auto session = OpenSession(cl, true, cl.scenario + ":0: ");
  if (!session) return 2;
  hs::CrashGuard::Install();
  hs::ScenarioRunner runner(cl.verbose);
  return runner.RunFile(cl.scenario);
}

int RunScene(const CommandLine& cl) {
  const auto session = OpenSession(cl, false, "hotslice: ");
  if (!session) return 2;
  hs::SceneRunner::Options run;
  run.scene = cl.scene.empty() ? hs::SceneManager::NameOfBuildIndex(0) : cl.scene;
  run.frames = cl.frames >= 0 ? cl.frames : std::llround(cl.seconds / hs::SceneRunner::kFrameDelta);
  run.bench = cl.bench;
  return hs::SceneRunner::Run(run);
}

// The share of newcomer runs that must deliver for the whole to pass.
constexpr double kNovicePassShare = 0.9;

// One autoplay run from a fresh profile; 2 when no session opens.
int RunAutoplayOnce(const CommandLine& cl, uint32_t seed) {
  CommandLine seeded = cl;
  seeded.seed = seed;
  const auto session = OpenSession(seeded, true, "hotslice: ");
  if (!session) return 2;
  autoplay::AutoplayRun::Options run;
  run.deliveries = cl.deliveries;
  run.lawless = cl.lawless;
  run.bench = cl.bench;
  run.verbose = cl.verbose;
  run.reloadEvery = cl.reloadEvery;
  run.novice = cl.novice;
  run.seed = seed;
  return autoplay::AutoplayRun::Run(run);
}

// Runs with the seeds from --seed on. The bot's runs must all pass; the newcomer's, nine in ten.
int RunAutoplay(const CommandLine& cl) {
  int passed = 0;
  for (int i = 0; i < cl.runs; ++i) {
    const int status = RunAutoplayOnce(cl, cl.seed + static_cast<uint32_t>(i));
    if (status == 2) return 2;
    if (status == 0) ++passed;
  }
  if (cl.runs == 1) return passed == 1 ? 0 : 1;
  const int needed = cl.novice ? static_cast<int>(std::ceil(kNovicePassShare * cl.runs)) : cl.runs;
  std::cout << "autoplay: " << passed << " of " << cl.runs << " runs passed, " << needed << " needed\n";
  return passed >= needed ? 0 : 1;
}

int RunDesktopGame(const CommandLine& cl) {
  // A scripted or screenshot run leaves the player's own data alone.
  const bool scripted = !cl.scenario.empty() || !cl.screenshot.empty();
  const auto session = OpenSession(cl, scripted, "hotslice: ");
  if (!session) return 2;
  hs::DesktopOptions d;
  if (!cl.scene.empty()) d.startScene = cl.scene;
  d.screenshotPath = cl.screenshot;
  d.frames = cl.frames;
  d.scenarioPath = cl.scenario;
  d.width = cl.width;
  d.height = cl.height;
  d.fullscreen = cl.fullscreen;
  d.quality = cl.quality;
  d.renderScale = cl.renderScale;
  d.bench = cl.bench;
  const int status = hs::RunDesktop(d);
  // The scenes' last callbacks may still write settings: they reach the disk before the store closes.
  hs::Engine::Shutdown();
  hs::Prefs::Save();
  return status;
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
  cli.add_option("--screenshot", cl.screenshot, "draw offscreen, write this PNG after the last frame and exit");
  cli.add_option("--width", cl.width, "window width in pixels")->check(CLI::Range(64, 8192));
  cli.add_option("--height", cl.height, "window height in pixels")->check(CLI::Range(64, 8192));
  cli.add_flag("--fullscreen", cl.fullscreen, "start in full screen");
  cli.add_option("--quality", cl.quality, "graphics quality for this run: low, medium, high or auto")
      ->check(CLI::IsMember({"low", "medium", "high", "auto"}));
  cli.add_option("--render-scale", cl.renderScale, "the 3D view's size as a fraction of the window (0.5 to 1)")
      ->check(CLI::Range(0.5f, 1.f));
  cli.add_option("--population", cl.population, "AI cars and pedestrians as a multiple of the city's own (0 to 100)");
  auto* autoplay =
      cli.add_flag("--autoplay", cl.autoplay, "headless, a bot plays the mission city (with --bench: figures)");
  cli.add_option("--deliveries", cl.deliveries, "deliveries the bot makes before it stops")
      ->check(CLI::Range(1, 1000000));
  cli.add_flag("--lawless", cl.lawless, "the bot ignores red lights and one-way streets");
  auto* novice = cli.add_flag("--novice", cl.novice,
                              "a newcomer plays instead: keys only, a reaction time, only what the screen shows; "
                              "one delivery");
  cli.add_option("--runs", cl.runs, "runs from fresh profiles, with the seeds from --seed on")
      ->check(CLI::Range(1, 10000));
  cli.add_option("--reload-every", cl.reloadEvery, "the bot reloads the scene (key R) after every N deliveries")
      ->check(CLI::Range(0, 1000000));
  seconds->excludes(frames);
  novice->needs(autoplay);
  autoplay->excludes(scenario);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help exits 0; a faulty command line exits 2, as a faulty scenario line does.
    return cli.exit(e) == 0 ? 0 : 2;
  }
  // Headless, a scenario is the whole run; on the desktop it may lead into a scene and frames.
  if (cl.headless && scenario->count() > 0 && (scene->count() > 0 || seconds->count() > 0 || frames->count() > 0)) {
    std::cerr << "hotslice: --scenario runs alone; drop --scene, --seconds and --frames\n";
    return 2;
  }

  if (!cl.population.empty()) {
    std::string error;
    if (!game::TrafficPopulation::Parse(cl.population, cl.populationFactor, &error)) {
      std::cerr << "hotslice: " << error << "\n";
      return 2;
    }
  }
  hs::BuiltInNavMeshes::Install();
  scenes::RegisterAllScenes();
  if (!cl.headless) return RunDesktopGame(cl);
  if (cl.autoplay) return RunAutoplay(cl);
  return scenario->count() > 0 ? RunScenario(cl) : RunScene(cl);
}
