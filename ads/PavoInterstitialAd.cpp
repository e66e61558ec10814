/*
 * Keeps a single ad object of the first network and loads it again after each close. Start has to
 * create and wire the object before loading, since LoadInterstitialAd does nothing without one.
 * The callbacks set the static flag PavoAdController reads and store the opening time from which
 * it measures its interval. A failed load is not retried here and waits for the next
 * LoadInterstitialAd call.
 */
#include "ads/PavoInterstitialAd.h"

#include "platform/runtime/Log.h"
#include "platform/services/ads/AdSettings.h"
#include "platform/services/device/Device.h"
#include "platform/store/Prefs.h"

namespace hs::game {

void PavoInterstitialAd::Start() {
  RequestInterstitial();
  LoadInterstitialAd();
}

void PavoInterstitialAd::OnDestroy() {
  if (interstitial) interstitial->Destroy();
}

void PavoInterstitialAd::RequestInterstitial() {
  interstitial = InterstitialAd::Create(Settings::Get(AdSettings::kFirstInterstitialUnit));
  // Wired once, as the same object serves the later loads too.
  interstitial->OnAdLoaded.Subscribe(this, &PavoInterstitialAd::HandleOnAdLoaded);
  interstitial->OnAdFailedToLoad.Subscribe(this, &PavoInterstitialAd::HandleOnAdFailedToLoad);
  interstitial->OnAdOpened.Subscribe(this, &PavoInterstitialAd::HandleOnAdOpened);
  interstitial->OnAdClosed.Subscribe(this, &PavoInterstitialAd::HandleOnAdClosed);
  // The stand-in never leaves the application; the handler stays for the log line.
}

void PavoInterstitialAd::LoadInterstitialAd() {
  if (interstitial) interstitial->Load();
}

void PavoInterstitialAd::ShowInterstitialAd() {
  if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void PavoInterstitialAd::HandleOnAdLoaded() {
  Log::Info("HandleAdLoaded event received");
  pavoInterstitial = true;
}

void PavoInterstitialAd::HandleOnAdFailedToLoad(const std::string& message) {
  Log::Info("HandleFailedToReceiveAd event received with message: " + message);
  pavoInterstitial = false;
}

void PavoInterstitialAd::HandleOnAdOpened() {
  Log::Info("HandleAdOpened event received");
  // Written as whole seconds because SecondsSinceLastAd accepts digits only: a text with a
  // fraction would stop its parse at the dot, be read as long ago and let the next interstitial
  // through at once.
  Prefs::SetString(kAdTimeKey, std::to_string(static_cast<long long>(Device::Now().timestamp)));
}

void PavoInterstitialAd::HandleOnAdClosed() {
  Log::Info("HandleAdClosed event received");
  LoadInterstitialAd();
}

void PavoInterstitialAd::HandleOnAdLeavingApplication() { Log::Info("HandleAdLeavingApplication event received"); }

void PavoInterstitialAd::Describe(TypeBuilder<PavoInterstitialAd>& b) {
  using P = PavoInterstitialAd;
  b.Field("pavoInterstitial", &pavoInterstitial);
  b.Op("LoadInterstitialAd", &P::LoadInterstitialAd);
  b.Op("ShowInterstitialAd", &P::ShowInterstitialAd);
}

HS_REGISTER(PavoInterstitialAd);

}  // namespace hs::game
