#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Event.h"
#include "platform/services/ads/SimulatedAd.h"

namespace hs {

// The first ad network's rewarded ad, made for one ad unit (the game makes a new one for each
// load). Its events come at the start of a frame; subscribe with the behaviour as owner.
class RewardedAd : public SimulatedAd {
 public:
  static std::shared_ptr<RewardedAd> Create(std::string adUnitId);

  // Fetches an ad into this object; ends with OnAdLoaded or OnAdFailedToLoad.
  void Load();
  // Shows the loaded ad: OnAdOpening, then OnUserEarnedReward when it was watched to its end,
  // then OnAdClosed. Without a loaded ad, or while another ad is on screen, OnAdFailedToShow.
  void Show();

  Event<void()> OnAdLoaded;
  Event<void(const std::string& message)> OnAdFailedToLoad;
  Event<void()> OnAdOpening;
  Event<void(const std::string& message)> OnAdFailedToShow;
  Event<void(const AdReward& reward)> OnUserEarnedReward;
  Event<void()> OnAdClosed;

 private:
  explicit RewardedAd(std::string adUnitId);

  void Loaded() override { OnAdLoaded.Raise(); }
  void FailedToLoad(const std::string& message) override { OnAdFailedToLoad.Raise(message); }
  void Opened() override { OnAdOpening.Raise(); }
  void ShowFailed(const std::string& message) override { OnAdFailedToShow.Raise(message); }
  void Rewarded(const AdReward& reward) override { OnUserEarnedReward.Raise(reward); }
  void Closed(bool) override { OnAdClosed.Raise(); }
};

}  // namespace hs
