/*
 * Binds the rewarded ad to the first network and, unlike the interstitial, reports a refused show.
 */
#include "platform/services/ads/RewardedAd.h"

namespace hs {

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string adUnitId) {
  std::shared_ptr<RewardedAd> ad(new RewardedAd(std::move(adUnitId)));
  Attach(ad);
  return ad;
}

RewardedAd::RewardedAd(std::string adUnitId) : SimulatedAd(AdNetwork::First, AdKind::Rewarded, std::move(adUnitId)) {}

void RewardedAd::Load() { RequestLoad(); }

void RewardedAd::Show() {
  if (RequestShow()) return;
  // A blocked ad stays loaded, which tells the two causes apart.
  ReportShowFailure(IsLoaded() ? "another ad is on screen" : "no ad loaded");
}

}  // namespace hs
