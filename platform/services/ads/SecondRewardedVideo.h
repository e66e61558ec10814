#pragma once

#include <memory>
#include <string>

#include "platform/services/ads/SecondNetworkAd.h"

namespace hs {

// The second ad network's rewarded video for one placement. A video watched to its end closes
// with OnClosed (the reward); one left before its end ends with OnDestroyedWithoutClose and
// pays nothing.
class SecondRewardedVideo : public SecondNetworkAd {
 public:
  static std::shared_ptr<SecondRewardedVideo> Create(std::string placementId);

  Event<void()> OnDestroyedWithoutClose;

 private:
  explicit SecondRewardedVideo(std::string placementId);

  void Closed(bool completed) override;
};

}  // namespace hs
