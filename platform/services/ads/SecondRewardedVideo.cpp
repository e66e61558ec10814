/*
 * Makes the ad in two steps, construction then registration with the simulator, and maps the way a
 * showing ended to one of two events.
 */
#include "platform/services/ads/SecondRewardedVideo.h"

namespace hs {

std::shared_ptr<SecondRewardedVideo> SecondRewardedVideo::Create(std::string placementId) {
  std::shared_ptr<SecondRewardedVideo> ad(new SecondRewardedVideo(std::move(placementId)));
  // Attach needs the shared pointer, which doesn't exist inside the constructor.
  Attach(ad);
  return ad;
}

SecondRewardedVideo::SecondRewardedVideo(std::string placementId)
    : SecondNetworkAd(AdKind::Rewarded, std::move(placementId)) {}

void SecondRewardedVideo::Closed(bool completed) {
  if (completed) {
    OnClosed.Raise();
    return;
  }
  OnDestroyedWithoutClose.Raise();
}

}  // namespace hs
