#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Event.h"
#include "platform/services/ads/SimulatedAd.h"

namespace hs {

// The first ad network's interstitial, made for one ad unit. Its events come at the start of a
// frame; subscribe with the behaviour as owner so a destroyed handler is never called.
class InterstitialAd : public SimulatedAd {
 public:
  static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);

  // Fetches an ad into this object; ends with OnAdLoaded or OnAdFailedToLoad.
  void Load();
  // Shows the loaded ad (OnAdOpened, later OnAdClosed); does nothing when none is loaded.
  void Show();

  Event<void()> OnAdLoaded;
  Event<void(const std::string& message)> OnAdFailedToLoad;
  Event<void()> OnAdOpened;
  Event<void()> OnAdClosed;

 private:
  explicit InterstitialAd(std::string adUnitId);

  void Loaded() override { OnAdLoaded.Raise(); }
  void FailedToLoad(const std::string& message) override { OnAdFailedToLoad.Raise(message); }
  void Opened() override { OnAdOpened.Raise(); }
  void Closed(bool) override { OnAdClosed.Raise(); }
};

}  // namespace hs
