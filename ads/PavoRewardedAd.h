#pragma once

#include <memory>
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Registry.h"
#include "platform/services/ads/RewardedAd.h"

namespace hs::game {

// The first ad network's rewarded ad, made anew for every load; its reward is the revive.
class PavoRewardedAd : public Behaviour {
  HS_COMPONENT(PavoRewardedAd)

 public:
  using PlayerReviveEvent = void();

  // Raised when the player has earned the reward, after the game time runs again.
  static inline Event<PlayerReviveEvent> OnPlayerReviveEvent;
  std::shared_ptr<RewardedAd> rewardedAd;
  // True from a loaded rewarded ad until a load fails; showing leaves it set.
  static inline bool pavoRewardedAd = false;

  void Start() override;
  void OnDestroy() override;

  void CreateAndLoadRewardedAd();
  void UserChoseToWatchAd();

  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleRewardedAdClosed();
  void HandleUserEarnedReward(const AdReward& reward);

  static void Describe(TypeBuilder<PavoRewardedAd>& b);

 private:
  void HideLoadingPanel();
};

}  // namespace hs::game
