/*
 * Loads, shows and replaces the first network's rewarded ad. CreateAndLoadRewardedAd runs at
 * start, after a close and when the controller finds no ad ready; UserChoseToWatchAd shows what it
 * loaded. Reward and close arrive as separate callbacks: the reward sets game time running and
 * raises the static revive event, while the close only fetches the next ad. Load results and a
 * failed show also take down the controller's loading panel.
 */
#include "ads/PavoRewardedAd.h"

#include "ads/PavoAdController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/services/ads/AdSettings.h"

namespace hs::game {

void PavoRewardedAd::Start() { CreateAndLoadRewardedAd(); }

void PavoRewardedAd::OnDestroy() {
  if (rewardedAd) rewardedAd->Destroy();
}

void PavoRewardedAd::CreateAndLoadRewardedAd() {
  // The old ad may be the one whose close is being handled; the simulator keeps it alive meanwhile.
  if (rewardedAd) rewardedAd->Destroy();
  rewardedAd = RewardedAd::Create(Settings::Get(AdSettings::kFirstRewardedUnit));
  // The subscriptions belong to the ad object just made, so they are repeated for each new one,
  // and they come before Load so that an early answer is not missed.
  rewardedAd->OnAdLoaded.Subscribe(this, &PavoRewardedAd::HandleRewardedAdLoaded);
  rewardedAd->OnAdFailedToLoad.Subscribe(this, &PavoRewardedAd::HandleRewardedAdFailedToLoad);
  rewardedAd->OnAdOpening.Subscribe(this, &PavoRewardedAd::HandleRewardedAdOpening);
  rewardedAd->OnAdFailedToShow.Subscribe(this, &PavoRewardedAd::HandleRewardedAdFailedToShow);
  rewardedAd->OnUserEarnedReward.Subscribe(this, &PavoRewardedAd::HandleUserEarnedReward);
  rewardedAd->OnAdClosed.Subscribe(this, &PavoRewardedAd::HandleRewardedAdClosed);
  rewardedAd->Load();
}

void PavoRewardedAd::UserChoseToWatchAd() {
  // The ready flag stays set after a show, so only the ad can tell whether it is loaded.
  if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
}

void PavoRewardedAd::HandleRewardedAdLoaded() {
  Log::Info("HandleRewardedAdLoaded event received");
  HideLoadingPanel();
  pavoRewardedAd = true;
}

void PavoRewardedAd::HandleRewardedAdFailedToLoad(const std::string& message) {
  Log::Info("HandleRewardedAdFailedToLoad event received with message: " + message);
  HideLoadingPanel();
  pavoRewardedAd = false;
}

void PavoRewardedAd::HandleRewardedAdOpening() { Log::Info("HandleRewardedAdOpening event received"); }

void PavoRewardedAd::HandleRewardedAdFailedToShow(const std::string& message) {
  Log::Info("HandleRewardedAdFailedToShow event received with message: " + message);
  HideLoadingPanel();
}

void PavoRewardedAd::HandleRewardedAdClosed() {
  Log::Info("HandleRewardedAdClosed event received");
  // Runs whether or not a reward came before the close, since a shown ad has to be replaced either
  // way.
  CreateAndLoadRewardedAd();
}

// The reward itself is always the revive; amount and type are only logged.
void PavoRewardedAd::HandleUserEarnedReward(const AdReward& reward) {
  Log::Error("Reawar Ad Earned");
  Log::Info("HandleRewardedAdRewarded event received for " + std::to_string(reward.amount) + " " + reward.type);
  Time::SetTimeScale(1);
  OnPlayerReviveEvent.Raise();
}

void PavoRewardedAd::HideLoadingPanel() {
  // The controller is looked up on each call; without one there is no panel to take down.
  if (auto* controller = GetComponent<PavoAdController>()) controller->HideLoadingPanel();
}

void PavoRewardedAd::Describe(TypeBuilder<PavoRewardedAd>& b) {
  using P = PavoRewardedAd;
  b.EventField("OnPlayerReviveEvent", OnPlayerReviveEvent);
  b.Field("pavoRewardedAd", &pavoRewardedAd);
  b.Op("CreateAndLoadRewardedAd", &P::CreateAndLoadRewardedAd);
  b.Op("UserChoseToWatchAd", &P::UserChoseToWatchAd);
}

HS_REGISTER(PavoRewardedAd);

}  // namespace hs::game
