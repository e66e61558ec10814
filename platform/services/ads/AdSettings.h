#pragma once

#include "platform/services/device/Settings.h"

namespace hs {

// Ad identifiers, read through Settings so the shipped settings file can replace them.
struct AdSettings {
  static constexpr Setting kFirstAppId{"ads.first.appId", "hotslice-first-app"};
  static constexpr Setting kFirstInterstitialUnit{"ads.first.interstitialUnit", "hotslice-first-interstitial"};
  static constexpr Setting kFirstRewardedUnit{"ads.first.rewardedUnit", "hotslice-first-rewarded"};
  static constexpr Setting kSecondInterstitialPlacement{"ads.second.interstitialPlacement",
                                                        "hotslice-second-interstitial"};
  static constexpr Setting kSecondRewardedPlacement{"ads.second.rewardedPlacement", "hotslice-second-rewarded"};
};

}  // namespace hs
