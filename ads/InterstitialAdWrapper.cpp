/*
 * Keeps one interstitial of the second network on hand, with a new ad object for each load. The
 * ad's callbacks drive the cycle: loaded and failed set the static flag that PavoAdController
 * reads, and closed starts the next load. A failed load is not retried here; it waits for the next
 * LoadInterstitial call.
 */
#include "ads/InterstitialAdWrapper.h"

#include "platform/runtime/Log.h"
#include "platform/services/ads/AdSettings.h"

namespace hs::game {

void InterstitialAdWrapper::Start() { LoadInterstitial(); }

void InterstitialAdWrapper::OnDestroy() {
  if (interstitial) interstitial->Destroy();
}

void InterstitialAdWrapper::LoadInterstitial() {
  if (interstitial) interstitial->Destroy();
  interstitial = SecondInterstitialAd::Create(Settings::Get(AdSettings::kSecondInterstitialPlacement));
  // Subscribed before Load, so an answer that comes during that call is not missed.
  interstitial->OnLoaded.Subscribe(this, &InterstitialAdWrapper::Loaded);
  interstitial->OnFailedToLoad.Subscribe(this, &InterstitialAdWrapper::FailedToLoad);
  interstitial->OnClosed.Subscribe(this, &InterstitialAdWrapper::Closed);
  interstitial->Load();
}

void InterstitialAdWrapper::ShowInterstitial() {
  // The ad itself is asked because the ready flag stays set while a replacement is still loading.
  if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void InterstitialAdWrapper::Loaded() {
  Log::Info("Interstitial ad loaded.");
  isInterstitialReady = true;
}

void InterstitialAdWrapper::FailedToLoad(const std::string& error) {
  Log::Info("Interstitial ad failed to load with error: " + error);
  isInterstitialReady = false;
}

void InterstitialAdWrapper::Closed() {
  Log::Info("Interstitial ad did close.");
  LoadInterstitial();
}

void InterstitialAdWrapper::Describe(TypeBuilder<InterstitialAdWrapper>& b) {
  b.Field("isInterstitialReady", &isInterstitialReady);
  b.Op("LoadInterstitial", &InterstitialAdWrapper::LoadInterstitial);
  b.Op("ShowInterstitial", &InterstitialAdWrapper::ShowInterstitial);
}

HS_REGISTER(InterstitialAdWrapper);

}  // namespace hs::game
