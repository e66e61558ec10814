#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Event.h"
#include "platform/services/ads/SimulatedAd.h"

namespace hs {

// The second ad network's interstitial for one placement, as its wrapper component drives it.
// Its events come at the start of a frame; subscribe with the behaviour as owner.
class SecondInterstitialAd : public SimulatedAd {
 public:
  static std::shared_ptr<SecondInterstitialAd> Create(std::string placementId);

  // Ends with OnLoaded or OnFailedToLoad.
  void Load();
  // Shows the loaded ad (OnOpened, later OnClosed); does nothing when none is loaded.
  void Show();

  Event<void()> OnLoaded;
  Event<void(const std::string& error)> OnFailedToLoad;
  Event<void()> OnOpened;
  Event<void()> OnClosed;

 private:
  explicit SecondInterstitialAd(std::string placementId);

  void Loaded() override { OnLoaded.Raise(); }
  void FailedToLoad(const std::string& error) override { OnFailedToLoad.Raise(error); }
  void Opened() override { OnOpened.Raise(); }
  void Closed(bool) override { OnClosed.Raise(); }
};

}  // namespace hs
