#pragma once

#include <memory>
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Registry.h"
#include "platform/services/ads/SecondInterstitialAd.h"

namespace hs::game {

// The second ad network's interstitial, as the ad controller uses it: load, show and a ready
// flag. A closed ad is disposed of and a new one loaded at once.
class InterstitialAdWrapper : public Behaviour {
  HS_COMPONENT(InterstitialAdWrapper)

 public:
  // Set when an interstitial of this network has loaded, cleared when a load fails; showing
  // leaves it set.
  static inline bool isInterstitialReady = false;
  std::shared_ptr<SecondInterstitialAd> interstitial;

  void Start() override;
  void OnDestroy() override;

  void LoadInterstitial();
  // Acts only when a loaded ad is held, which it then no longer is.
  void ShowInterstitial();

  static void Describe(TypeBuilder<InterstitialAdWrapper>& b);

 private:
  void Loaded();
  void FailedToLoad(const std::string& error);
  void Closed();
};

}  // namespace hs::game
