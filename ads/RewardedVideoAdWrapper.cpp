/*
 * Loads, shows and replaces the second network's rewarded video. No separate reward callback is
 * used: a close stands for a video watched to its end, and destroyed-without-close for one left
 * early. Both fetch the next video, but only the close sets game time running and raises the
 * revive event. Load results set the static flag PavoAdController reads and take down its loading
 * panel.
 */
#include "ads/RewardedVideoAdWrapper.h"

#include "ads/PavoAdController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/services/ads/AdSettings.h"

namespace hs::game {

void RewardedVideoAdWrapper::Start() { LoadRewardedVideo(); }

void RewardedVideoAdWrapper::OnDestroy() {
  if (rewardedVideo) rewardedVideo->Destroy();
}

void RewardedVideoAdWrapper::LoadRewardedVideo() {
  // When called from Closed or DestroyedWithoutClose, this destroys the very video whose callback
  // is running, which is why both handlers make the call their last step.
  if (rewardedVideo) rewardedVideo->Destroy();
  rewardedVideo = SecondRewardedVideo::Create(Settings::Get(AdSettings::kSecondRewardedPlacement));
  rewardedVideo->OnLoaded.Subscribe(this, &RewardedVideoAdWrapper::Loaded);
  rewardedVideo->OnFailedToLoad.Subscribe(this, &RewardedVideoAdWrapper::FailedToLoad);
  rewardedVideo->OnClosed.Subscribe(this, &RewardedVideoAdWrapper::Closed);
  // Without this subscription a video left early would not be replaced, as no Closed call is
  // expected for it.
  rewardedVideo->OnDestroyedWithoutClose.Subscribe(this, &RewardedVideoAdWrapper::DestroyedWithoutClose);
  rewardedVideo->Load();
}

void RewardedVideoAdWrapper::ShowRewardedVideo() {
  if (rewardedVideo && rewardedVideo->IsLoaded()) rewardedVideo->Show();
}

void RewardedVideoAdWrapper::Loaded() {
  HideLoadingPanel();
  isRewardedVideoReady = true;
  Log::Info("RewardedVideo ad loaded.");
}

void RewardedVideoAdWrapper::FailedToLoad(const std::string& error) {
  HideLoadingPanel();
  isRewardedVideoReady = false;
  Log::Info("RewardedVideo ad failed to load with error: " + error);
}

void RewardedVideoAdWrapper::Closed() {
  Log::Info("Rewarded video ad did close.");
  // Time runs again before the event is raised, so the revive listeners start with a time scale of
  // 1.
  Time::SetTimeScale(1);
  OnPlayerReviveEvent.Raise();
  LoadRewardedVideo();
}

// No reward. A new video is fetched as after a close, so the button is not left with nothing
// to show while the ready flag still says otherwise.
void RewardedVideoAdWrapper::DestroyedWithoutClose() {
  Log::Info("Rewarded video activity destroyed without being closed first.");
  Log::Info("Game should resume. User should not get a reward.");
  LoadRewardedVideo();
}

void RewardedVideoAdWrapper::HideLoadingPanel() {
  if (auto* controller = GetComponent<PavoAdController>()) controller->HideLoadingPanel();
}

void RewardedVideoAdWrapper::Describe(TypeBuilder<RewardedVideoAdWrapper>& b) {
  b.EventField("OnPlayerReviveEvent", OnPlayerReviveEvent);
  b.Field("isRewardedVideoReady", &isRewardedVideoReady);
  b.Op("LoadRewardedVideo", &RewardedVideoAdWrapper::LoadRewardedVideo);
  b.Op("ShowRewardedVideo", &RewardedVideoAdWrapper::ShowRewardedVideo);
}

HS_REGISTER(RewardedVideoAdWrapper);

}  // namespace hs::game
