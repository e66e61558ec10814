#pragma once

#include <memory>
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Registry.h"
#include "platform/services/ads/InterstitialAd.h"

namespace hs::game {

// The first ad network's interstitial: loaded at start and again after every close; an opened
// one stores when it opened under "adTime", which sets the interval to the next interstitial.
class PavoInterstitialAd : public Behaviour {
  HS_COMPONENT(PavoInterstitialAd)

 public:
  static constexpr const char* kAdTimeKey = "adTime";

  std::shared_ptr<InterstitialAd> interstitial;
  // True from a loaded interstitial until a load fails; showing leaves it set.
  static inline bool pavoInterstitial = false;

  void Start() override;
  void OnDestroy() override;

  void RequestInterstitial();
  void LoadInterstitialAd();
  void ShowInterstitialAd();

  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();

  static void Describe(TypeBuilder<PavoInterstitialAd>& b);
};

}  // namespace hs::game
