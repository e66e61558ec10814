#pragma once

#include <functional>
#include <string>

namespace hs {

// The first ad network's SDK entry: initialisation. Its ads are InterstitialAd and RewardedAd.
class FirstAdsSdk {
 public:
  FirstAdsSdk() = delete;

  // Starts the SDK; onDone(initialized) comes at the start of the next frame. An empty app
  // identifier fails. Ads load whether or not the SDK was initialised.
  static void Initialize(const std::string& appId, std::function<void(bool initialized)> onDone);
  static bool IsInitialized();
  // Forgets the initialisation (tests).
  static void Reset();
};

}  // namespace hs
