#pragma once

#include <memory>
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Registry.h"
#include "platform/services/ads/SecondRewardedVideo.h"

namespace hs::game {

// The second ad network's rewarded video, as the ad controller uses it: load, show, a ready
// flag and the revive event. A video watched to its end revives; one left early does not.
class RewardedVideoAdWrapper : public Behaviour {
  HS_COMPONENT(RewardedVideoAdWrapper)

 public:
  using PlayerReviveEvent = void();

  static inline Event<PlayerReviveEvent> OnPlayerReviveEvent;
  // Set when a rewarded video has loaded, cleared when a load fails; showing leaves it set.
  static inline bool isRewardedVideoReady = false;
  std::shared_ptr<SecondRewardedVideo> rewardedVideo;

  void Start() override;
  void OnDestroy() override;

  void LoadRewardedVideo();
  // Acts only when a loaded video is held, which it then no longer is.
  void ShowRewardedVideo();

  static void Describe(TypeBuilder<RewardedVideoAdWrapper>& b);

 private:
  void Loaded();
  void FailedToLoad(const std::string& error);
  void Closed();
  void DestroyedWithoutClose();
  void HideLoadingPanel();
};

}  // namespace hs::game
