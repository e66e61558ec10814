/*
 * Builds the second network's interstitial, attaching it only once a shared_ptr owns it, since
 * registration needs that pointer.
 */
#include "platform/services/ads/SecondInterstitialAd.h"

namespace hs {

std::shared_ptr<SecondInterstitialAd> SecondInterstitialAd::Create(std::string placementId) {
  std::shared_ptr<SecondInterstitialAd> ad(new SecondInterstitialAd(std::move(placementId)));
  Attach(ad);
  return ad;
}

SecondInterstitialAd::SecondInterstitialAd(std::string placementId)
    : SecondNetworkAd(AdKind::Interstitial, std::move(placementId)) {}

}  // namespace hs
