/*
 * Binds the interstitial to the first network and passes loading and showing on to the shared
 * base; a refused show is dropped silently.
 */
#include "platform/services/ads/InterstitialAd.h"

namespace hs {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
  std::shared_ptr<InterstitialAd> ad(new InterstitialAd(std::move(adUnitId)));
  Attach(ad);
  return ad;
}

InterstitialAd::InterstitialAd(std::string adUnitId)
    : SimulatedAd(AdNetwork::First, AdKind::Interstitial, std::move(adUnitId)) {}

void InterstitialAd::Load() { RequestLoad(); }

void InterstitialAd::Show() { RequestShow(); }

}  // namespace hs
