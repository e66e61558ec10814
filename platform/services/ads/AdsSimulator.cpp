/*
 * Simulates two ad networks with one shared state, a frame counter and a queue of results.
 * Requests from ad objects only update that state and queue an outcome with the frame it falls
 * due. BeginFrame advances the counter, plays the ad on screen, which may queue its reward and
 * close, and then hands everything due to the ad objects by id. Only one ad can be on screen at a
 * time, whichever network it belongs to. Handlers may request, show, destroy or reset from within
 * a delivery, so due items are taken out of the queue before any handler runs.
 */
#include "platform/services/ads/AdsSimulator.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <vector>

#include "platform/services/ads/SimulatedAd.h"

namespace hs {
namespace {

// Every rewarded ad pays the same; the game only logs what it is.
const AdReward kReward{"Revive", 1.0};

// A result for an ad object, or (without result) a callback tied to none.
struct Queued {
  std::uint64_t dueFrame = 0;
  // 0 marks an item tied to no ad, as real ids start at 1.
  std::uint64_t adId = 0;
  std::optional<AdResult> result;
  std::string message;
  // Only has meaning for a Closed result.
  bool completed = false;
  std::function<void()> callback;
};

struct Playback {
  std::uint64_t adId = 0;
  ShowingAd view;
};

using PerKind = std::array<std::array<int, 2>, 2>;

struct SimulatorState {
  // Live ad objects; they outlive Reset, which only clears what is queued and counted.
  std::map<std::uint64_t, std::weak_ptr<SimulatedAd>> ads;
  std::uint64_t nextId = 1;
  std::uint64_t frame = 0;
  // Bumped when the queue is cleared so a delivery loop stops at once.
  std::uint64_t generation = 0;
  std::vector<Queued> queue;
  // Value-initialised to the first enumerator, Ready, so loads succeed until told otherwise.
  std::array<std::array<LoadOutcome, 2>, 2> outcomes{};
  PerKind loads{};
  PerKind shown{};
  int showFrames = AdsSimulator::kDefaultShowFrames;
  // Its presence selects the playback mode: with a value ads count down and wait for Close,
  // without one they play a number of frames and close themselves.
  std::optional<double> countdown;
  bool watchToEnd = true;
  std::optional<Playback> playback;
};

// Created on first use, so it does not depend on the initialisation order of other globals.
SimulatorState& State() {
  static SimulatorState state;
  return state;
}

// Returns a reference so that requests can increment the same cell the queries read.
int& Count(PerKind& table, AdNetwork network, AdKind kind) {
  return table[static_cast<std::size_t>(network)][static_cast<std::size_t>(kind)];
}

void Enqueue(std::uint64_t dueFrame, std::uint64_t adId, AdResult result, const std::string& message = "",
             bool completed = false) {
  State().queue.push_back({dueFrame, adId, result, message, completed, nullptr});
}

const char* FailureMessage(LoadOutcome outcome) { return outcome == LoadOutcome::Empty ? "No fill" : "Network error"; }

// Reads the current playback, so it must run before EndPlayback clears it.
void PayReward(std::uint64_t dueFrame) {
  const Playback& playback = *State().playback;
  if (playback.view.kind == AdKind::Rewarded) Enqueue(dueFrame, playback.adId, AdResult::Rewarded);
}

// Takes the ad off the screen. An interstitial always completes; a rewarded ad only when it
// was played to its end.
void EndPlayback(std::uint64_t dueFrame) {
  const Playback& playback = *State().playback;
  const bool completed = playback.view.kind == AdKind::Interstitial || playback.view.finished;
  // Queued before the reset, because playback is a reference into the state being cleared.
  Enqueue(dueFrame, playback.adId, AdResult::Closed, "", completed);
  State().playback.reset();
}

// Ends or finishes the ad by the mode in force. Results are queued for the current frame, so the
// same BeginFrame still delivers them. Reward goes in before close, and queue order keeps it that
// way for the handlers.
void PlayOneFrame(double seconds) {
  SimulatorState& state = State();
  if (!state.playback) return;
  ShowingAd& view = state.playback->view;
  ++view.framesPlayed;
  view.secondsLeft = std::max(0.0, view.secondsLeft - seconds);
  if (state.countdown) {
    // The finished flag makes the reward fall due once. With a countdown of 2 seconds and frames
    // of 0.5, it is queued on the fourth frame, and the ad then stays up until Close.
    if (view.finished || view.secondsLeft > 0.0) return;
    view.finished = true;
    PayReward(state.frame);
    return;
  }
  const bool skipping = view.kind == AdKind::Rewarded && !state.watchToEnd;
  // With the default 10 frames a skipped rewarded ad ends on frame 5; the lower bound of 1 covers
  // a duration of 1, whose half is 0.
  const int end = skipping ? std::max(1, state.showFrames / 2) : state.showFrames;
  if (view.framesPlayed < end) return;
  if (!skipping) {
    view.finished = true;
    PayReward(state.frame);
  }
  EndPlayback(state.frame);
}

}  // namespace

void AdsSimulator::SetLoadOutcome(AdNetwork network, AdKind kind, LoadOutcome outcome) {
  State().outcomes[static_cast<std::size_t>(network)][static_cast<std::size_t>(kind)] = outcome;
}

void AdsSimulator::SetShowDuration(int frames) {
  State().showFrames = std::max(1, frames);
  // Dropping the countdown switches back to frame-based playback.
  State().countdown.reset();
}

void AdsSimulator::SetCountdown(double seconds) { State().countdown = std::max(0.0, seconds); }

void AdsSimulator::SetWatchToEnd(bool watch) { State().watchToEnd = watch; }

// Live ads keep their registration, and ids and frames keep counting, so an ad made before the
// reset still receives results for later requests and no id is given out twice. The raised
// generation stops a delivery loop this was called from.
void AdsSimulator::Reset() {
  SimulatorState& state = State();
  auto ads = std::move(state.ads);
  const std::uint64_t nextId = state.nextId;
  const std::uint64_t frame = state.frame;
  const std::uint64_t generation = state.generation + 1;
  state = SimulatorState{};
  state.ads = std::move(ads);
  state.nextId = nextId;
  state.frame = frame;
  state.generation = generation;
}

int AdsSimulator::Shown(AdNetwork network, AdKind kind) { return Count(State().shown, network, kind); }

int AdsSimulator::Loads(AdNetwork network, AdKind kind) { return Count(State().loads, network, kind); }

std::optional<ShowingAd> AdsSimulator::Showing() {
  if (!State().playback) return std::nullopt;
  return State().playback->view;
}

void AdsSimulator::Close() {
  // Due in the next frame, after any reward already queued for this ad.
  if (State().playback) EndPlayback(State().frame + 1);
}

void AdsSimulator::BeginFrame(double unscaledSeconds) {
  SimulatorState& state = State();
  ++state.frame;
  PlayOneFrame(unscaledSeconds);
  // Due items first, both parts in queue order.
  const auto split = std::stable_partition(state.queue.begin(), state.queue.end(),
                                           [&](const Queued& item) { return item.dueFrame <= state.frame; });
  // Moved to a local list because handlers can add to or erase from the queue while this loop
  // runs. What they add waits for a later frame.
  std::vector<Queued> due(std::make_move_iterator(state.queue.begin()), std::make_move_iterator(split));
  state.queue.erase(state.queue.begin(), split);
  const std::uint64_t generation = state.generation;
  for (Queued& item : due) {
    if (state.generation != generation) return;
    if (!item.result) {
      if (item.callback) item.callback();
      continue;
    }
    Deliver(item.adId, *item.result, item.message, item.completed);
  }
}

void AdsSimulator::DropPendingCallbacks() {
  std::erase_if(State().queue, [](const Queued& item) { return !item.result; });
}

std::uint64_t AdsSimulator::Register(const std::shared_ptr<SimulatedAd>& ad) {
  // Only a weak reference is stored, so registration does not keep the ad alive.
  const std::uint64_t id = State().nextId++;
  State().ads[id] = ad;
  return id;
}

void AdsSimulator::Unregister(std::uint64_t id) {
  SimulatorState& state = State();
  state.ads.erase(id);
  // Callback items carry id 0 and are therefore left alone.
  std::erase_if(state.queue, [id](const Queued& item) { return item.adId == id; });
  if (state.playback && state.playback->adId == id) state.playback.reset();
}

void AdsSimulator::RequestLoad(SimulatedAd& ad) {
  SimulatorState& state = State();
  ++Count(state.loads, ad.network(), ad.kind());
  // The outcome is fixed when the load is requested; changing the setting afterwards does not
  // affect loads already queued.
  const LoadOutcome outcome =
      state.outcomes[static_cast<std::size_t>(ad.network())][static_cast<std::size_t>(ad.kind())];
  // A load asked for in frame 5 is delivered in frame 7.
  const std::uint64_t due = state.frame + kLoadFrames;
  if (outcome == LoadOutcome::Ready) {
    Enqueue(due, ad.id_, AdResult::Loaded);
  } else {
    Enqueue(due, ad.id_, AdResult::LoadFailed, FailureMessage(outcome));
  }
}

bool AdsSimulator::RequestShow(SimulatedAd& ad) {
  SimulatorState& state = State();
  // A refusal because of another ad leaves this one loaded, so it can be shown later.
  if (!ad.loaded_ || state.playback) return false;
  // One load pays for one show; the ad must be loaded again before the next.
  ad.loaded_ = false;
  ++Count(state.shown, ad.network(), ad.kind());
  ShowingAd view{ad.network(), ad.kind(), ad.unitId(), 0, state.countdown.value_or(0.0), false};
  // Takes the screen at once, so a second show in the same frame is refused even though Opened has
  // not been delivered yet.
  state.playback = Playback{ad.id_, view};
  Enqueue(state.frame + 1, ad.id_, AdResult::Opened);
  return true;
}

void AdsSimulator::ReportShowFailure(SimulatedAd& ad, const std::string& message) {
  Enqueue(State().frame + 1, ad.id_, AdResult::ShowFailed, message);
}

void AdsSimulator::Schedule(std::function<void()> callback) {
  Queued item;
  item.dueFrame = State().frame + 1;
  item.callback = std::move(callback);
  State().queue.push_back(std::move(item));
}

// Looks the ad up at delivery: one destroyed by an earlier callback of this frame gets nothing.
// The reference held here keeps the ad alive while its handlers run.
void AdsSimulator::Deliver(std::uint64_t adId, AdResult result, const std::string& message, bool completed) {
  auto found = State().ads.find(adId);
  if (found == State().ads.end()) return;
  const std::shared_ptr<SimulatedAd> held = found->second.lock();
  if (!held) return;
  SimulatedAd& ad = *held;
  switch (result) {
    case AdResult::Loaded:
      // Set before the handler runs, so the handler can show the ad right away.
      ad.loaded_ = true;
      ad.Loaded();
      return;
    case AdResult::LoadFailed:
      ad.loaded_ = false;
      ad.FailedToLoad(message);
      return;
    case AdResult::Opened:
      ad.Opened();
      return;
    case AdResult::ShowFailed:
      ad.ShowFailed(message);
      return;
    case AdResult::Rewarded:
      ad.Rewarded(kReward);
      return;
    case AdResult::Closed:
      ad.Closed(completed);
      return;
  }
}

}  // namespace hs
