#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/ads/AdTypes.h"

namespace hs {

class SimulatedAd;
enum class AdResult;

// The two simulated ad networks behind the ad objects: how loads end, how a shown ad plays,
// what has been loaded and shown, and the ad on screen. Results are queued and delivered at the
// start of a frame (BeginFrame), never inside the call that asked for them: a load ends
// kLoadFrames frames after it was asked for, a shown ad opens in the next frame.
// Headless, a shown ad plays a number of frames and closes by itself; on the desktop it counts
// down seconds and stays until the player closes it. Main thread only.
class AdsSimulator {
 public:
  AdsSimulator() = delete;

  static constexpr int kLoadFrames = 2;
  static constexpr int kDefaultShowFrames = 10;

  // --- Control ---
  // How the following loads of that network and kind end (default Ready).
  static void SetLoadOutcome(AdNetwork network, AdKind kind, LoadOutcome outcome);
  // Headless playback: a shown ad closes by itself after this many frames (at least 1).
  static void SetShowDuration(int frames);
  // Desktop playback: a shown ad counts down this many seconds and waits for Close().
  static void SetCountdown(double seconds);
  // Headless: false makes a rewarded ad close before its end (after half its frames) and pay
  // nothing. Default true.
  static void SetWatchToEnd(bool watch);
  // Back to the defaults with no ad on screen and nothing queued (tests, scenario starts).
  static void Reset();

  // --- Queries ---
  static int Shown(AdNetwork network, AdKind kind);
  static int Loads(AdNetwork network, AdKind kind);
  static std::optional<ShowingAd> Showing();

  // --- Front end ---
  // The player's close button. A rewarded ad closed before its countdown ends pays nothing.
  static void Close();

  // --- The frame ---
  // Start of frame: plays the ad on screen for one more frame of `unscaledSeconds`, then
  // delivers everything due.
  static void BeginFrame(double unscaledSeconds);
  // Forgets queued callbacks that are not tied to an ad object (initialisation), whose
  // givers go away with their scene. Ad objects drop their own results when destroyed.
  static void DropPendingCallbacks();

 private:
  friend class SimulatedAd;
  friend class FirstAdsSdk;

  static std::uint64_t Register(const std::shared_ptr<SimulatedAd>& ad);
  static void Unregister(std::uint64_t id);
  static void RequestLoad(SimulatedAd& ad);
  static bool RequestShow(SimulatedAd& ad);
  static void ReportShowFailure(SimulatedAd& ad, const std::string& message);
  static void Schedule(std::function<void()> callback);
  static void Deliver(std::uint64_t adId, AdResult result, const std::string& message, bool completed);
};

}  // namespace hs
