#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/services/ads/AdTypes.h"

namespace hs {

// What the simulator reports to an ad object.
enum class AdResult { Loaded, LoadFailed, Opened, ShowFailed, Rewarded, Closed };

// The common part of every simulated ad object: loading, the loaded state and showing, with
// the simulator delivering the results at the start of later frames. Each network's ad class
// turns the results into its own events. Ads are made as shared objects (Create) so that a
// handler may let go of the very ad whose event it handles: the simulator keeps the ad alive
// until the handler returns. Releasing the last reference (or Destroy()) drops its undelivered
// results and takes it off the screen.
class SimulatedAd {
 public:
  virtual ~SimulatedAd();
  SimulatedAd(const SimulatedAd&) = delete;
  SimulatedAd& operator=(const SimulatedAd&) = delete;

  // True from a delivered successful load until the ad is shown or a later load fails.
  bool IsLoaded() const { return loaded_; }
  const std::string& unitId() const { return unitId_; }
  AdNetwork network() const { return network_; }
  AdKind kind() const { return kind_; }
  // After this the object does nothing and reports nothing.
  void Destroy();

 protected:
  SimulatedAd(AdNetwork network, AdKind kind, std::string unitId);
  // Registers a newly made ad with the simulator; until then it does nothing.
  static void Attach(const std::shared_ptr<SimulatedAd>& ad);
  void RequestLoad();
  // False (and nothing happens) when the ad is not loaded or another ad is on screen.
  bool RequestShow();
  // Reports a show that could not happen, at the start of the next frame.
  void ReportShowFailure(const std::string& message);

 private:
  friend class AdsSimulator;

  // Results, delivered by the simulator at the start of a frame.
  virtual void Loaded() = 0;
  virtual void FailedToLoad(const std::string& message) = 0;
  virtual void Opened() = 0;
  virtual void ShowFailed(const std::string& /*message*/) {}
  virtual void Rewarded(const AdReward& /*reward*/) {}
  // completed: false only for a rewarded ad closed before its end.
  virtual void Closed(bool completed) = 0;

  AdNetwork network_;
  AdKind kind_;
  std::string unitId_;
  std::uint64_t id_ = 0;
  bool loaded_ = false;
};

}  // namespace hs
