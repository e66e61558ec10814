/*
 * Drives a bot through the mission scene until enough deliveries have finished or a check fails,
 * and turns the result into an exit code. In each pass of the loop the bot acts, the invariants
 * take their reading, one engine frame runs, and the checkers are asked for a failure text; the
 * first text that is not empty ends the loop. The delivery log also shows when a reload has
 * happened: its controller handle goes empty, and whatever holds scene objects attaches again.
 */
#include "app/autoplay/AutoplayRun.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/FrameTimes.h"
#include "app/ProcessMemory.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/AutoplayInvariants.h"
#include "app/autoplay/DeliveryLog.h"
#include "app/autoplay/NoviceBot.h"
#include "app/autoplay/NoviceReport.h"
#include "app/autoplay/StandstillWatch.h"
#include "controller/ComponentsController.h"
#include "controller/SceneController.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "scenes/city/BuiltInCity.h"

namespace autoplay {
namespace {

// Game time moves by this fixed step however long a frame takes to compute, so the run can go
// faster than real time.
constexpr float kFrameDelta = 1.f / 60.f;
// Game seconds with neither a pickup nor an outcome after which the game counts as stopped.
constexpr double kStalledAfter = 900;
// Frames within this much game time are left out of the settled figures, so slow first frames do
// not decide the reported maximum.
constexpr double kWarmUpSeconds = 1;

void PrintBench(const hs::FrameTimes& all, const hs::FrameTimes& settled, double gameSeconds, double wallSeconds,
                double rssStart, double rssEnd) {
  std::printf("bench: %zu frames, median %.3f ms, p95 %.3f ms, p99 %.3f ms, max after the first second %.3f ms\n",
              all.count(), all.Percentile(50), all.Percentile(95), all.Percentile(99), settled.Max());
  // A factor above 1 is faster than real time: 600 game seconds in 20 wall seconds print 30.0.
  // Zero wall time prints 0 instead of dividing by it.
  std::printf(
      "bench: real-time factor %.1f (%.0f game s in %.1f wall s), resident memory %.1f MiB at start, %.1f "
      "MiB at end\n",
      wallSeconds > 0 ? gameSeconds / wallSeconds : 0, gameSeconds, wallSeconds, rssStart, rssEnd);
}

}  // namespace

int AutoplayRun::Run(const Options& options) {
  AutoplayInvariants::WatchReferences();
  hs::SceneManager::LoadScene(game::SceneController::kMissionScene);
  // This first frame runs before the bot looks for its objects and is not part of the frame count
  // or the timings.
  hs::Engine::Frame(kFrameDelta);
  std::unique_ptr<AutoplayPlayer> player;
  if (options.novice)
    player = std::make_unique<NoviceBot>();
  else
    player = std::make_unique<AutoplayBot>(AutoplayBot::Options{options.lawless});
  AutoplayPlayer& bot = *player;
  // The novice plays one delivery whatever number the options ask for.
  const int deliveries = options.novice ? 1 : options.deliveries;
  if (!bot.Attach()) {
    std::printf("autoplay: %s has no game controller to play\n", game::SceneController::kMissionScene.c_str());
    return 1;
  }
  AutoplayInvariants invariants(scenes::BuiltInCity::Layout());
  invariants.Attach();
  DeliveryLog log;
  log.Attach();
  StandstillWatch standstill;
  standstill.Attach(hs::FindObjectOfType<game::ComponentsController>(true));
  NoviceReport report;
  report.Attach();
  hs::FrameTimes all, settled;
  const double rssStart = hs::ProcessMemory::ResidentMiB();
  double wallSeconds = 0;
  double gameSeconds = 0;
  std::string failure;
  int reloads = 0;
  // The next count of finished deliveries that triggers a reload. With reloadEvery 3 the requests
  // come at 3, 6 and 9; with 0 the test below never holds.
  int reloadAt = options.reloadEvery;
  while (log.finished() < deliveries) {
    if (reloadAt > 0 && log.finished() >= reloadAt && !bot.reloadPending()) {
      bot.RequestReload();
      reloadAt += options.reloadEvery;
    }
    bot.BeforeFrame();
    invariants.BeforeFrame();
    // Only the engine's frame is timed; the bot's work and the checks stay out of the figures.
    const auto start = std::chrono::steady_clock::now();
    hs::Engine::Frame(kFrameDelta);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    wallSeconds += spent.count();
    gameSeconds += kFrameDelta;
    all.Add(spent.count() * 1000);
    if (gameSeconds > kWarmUpSeconds) settled.Add(spent.count() * 1000);
    // A reload leaves the old scene's objects behind: find the new ones.
    if (!log.attached()) {
      if (!bot.Attach()) {
        failure = "the reloaded scene has no game controller";
        break;
      }
      // The log keeps its totals through this second Attach, so deliveries finished before the
      // reload still count towards the goal.
      invariants.Attach();
      log.Attach();
      standstill.Attach(hs::FindObjectOfType<game::ComponentsController>(true));
      report.Attach();
      ++reloads;
    }
    // The order decides which failure is reported: once one check gives a text, the later ones are
    // skipped for this frame, the log's own step included.
    failure = invariants.AfterFrame();
    if (failure.empty()) failure = log.AfterFrame();
    if (failure.empty()) failure = standstill.AfterFrame();
    if (failure.empty() && options.novice) failure = report.AfterFrame(log);
    if (failure.empty() && hs::SceneManager::GetActiveScene()->name() != game::SceneController::kMissionScene)
      failure = "the game left " + game::SceneController::kMissionScene;
    // A successful hide restarts this idle time too, not just a pickup or an outcome.
    if (failure.empty() && log.idleFor() > kStalledAfter)
      failure = "the game stopped: no pickup and no outcome for " + std::to_string(int(kStalledAfter)) + " s";
    if (!failure.empty()) break;
    if (options.verbose && all.count() % 120 == 0) std::printf("%s\n", bot.Status().c_str());
  }
  // The novice run ends here with its verdict line, without the summary, the bench figures or the
  // time-out share test.
  if (options.novice) {
    std::printf("%s\n", report.Line(options.seed, log, failure).c_str());
    std::fflush(stdout);
    return report.Passed(log, failure) ? 0 : 1;
  }
  log.PrintSummary(options.allowedTimeoutShare);
  if (options.reloadEvery > 0) std::printf("autoplay: %d scene reloads\n", reloads);
  if (options.bench) PrintBench(all, settled, gameSeconds, wallSeconds, rssStart, hs::ProcessMemory::ResidentMiB());
  if (!failure.empty()) {
    std::printf("autoplay: frame %llu: invariant failed: %s\n", static_cast<unsigned long long>(hs::Time::frameCount()),
                failure.c_str());
    return 1;
  }
  // With a share of 0.25 and 10 finished deliveries the limit is 2.5: two that ran out of time
  // pass, three fail the run.
  if (log.finished() > 0 && log.outOfTime() > options.allowedTimeoutShare * log.finished()) {
    std::printf("autoplay: too many deliveries ran out of time\n");
    return 1;
  }
  return 0;
}

}  // namespace autoplay
