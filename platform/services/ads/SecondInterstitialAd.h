#pragma once

#include <memory>
#include <string>

#include "platform/services/ads/SecondNetworkAd.h"

namespace hs {

// The second ad network's interstitial for one placement.
class SecondInterstitialAd : public SecondNetworkAd {
 public:
  static std::shared_ptr<SecondInterstitialAd> Create(std::string placementId);

 private:
  explicit SecondInterstitialAd(std::string placementId);
};

}  // namespace hs
