/*
 * Picks the network whose ad is shown and the moment for it. An interstitial request must first
 * pass the interval since the stored ad time, while a rewarded request only needs the internet.
 * The network whose turn it is goes first, the other steps in if only that one is ready, and with
 * neither ready a load is started instead. The rewarded ad components call HideLoadingPanel back
 * when their load ends.
 */
#include "ads/PavoAdController.h"

#include <charconv>
#include <string>

#include "ads/InterstitialAdWrapper.h"
#include "ads/PavoInterstitialAd.h"
#include "ads/PavoRewardedAd.h"
#include "ads/RewardedVideoAdWrapper.h"
#include "base/ComponentsControllerEvents.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/services/device/Device.h"
#include "platform/store/Prefs.h"

namespace hs::game {
namespace {

// The stored text when none is stored: a moment long past.
constexpr const char* kLongAgo = "1";

void Show(const Ref<GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

}  // namespace

void PavoAdController::Start() {
  // A component that is not found stays null; the show methods then treat that network as not
  // ready and do not try to load it.
  pavoInterstitial_ = GetComponent<PavoInterstitialAd>();
  pavoRewarded_ = GetComponent<PavoRewardedAd>();
  secondInterstitial_ = GetComponent<InterstitialAdWrapper>();
  secondRewarded_ = GetComponent<RewardedVideoAdWrapper>();
  Show(noInternetPanel, false);
  Show(loadingpanel, false);
  ComponentsControllerEvents::OnShowAdEvent.Subscribe(this, &PavoAdController::DisplayInterstitialAds);
}

// A network that never answers would leave the loading panel up for good; real time, since the
// game may be paused under it.
void PavoAdController::Update() {
  if (!loadingpanel || !loadingpanel->activeSelf()) return;
  loadingSeconds_ += Time::unscaledDeltaTime();
  if (loadingSeconds_ < kLoadingGiveUpSeconds) return;
  Log::Warning("PavoAdController: no ad network answered the rewarded ad request; the loading panel is closed");
  HideLoadingPanel();
}

void PavoAdController::DisplayInterstitialAds() { ShowInterstitialAd(); }

double PavoAdController::SecondsSinceLastAd() const {
  const std::string text = Prefs::GetString(PavoInterstitialAd::kAdTimeKey, kLongAgo);
  long long stamp = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stamp);
  const long long now = static_cast<long long>(Device::Now().timestamp);
  // The whole text must be a number: "17x" parses as 17 but stops before the end, so it is refused
  // just as "abc" or an empty text is.
  if (error != std::errc() || end != text.data() + text.size()) {
    Log::Warning("PavoAdController: the stored \"adTime\" \"" + text + "\" is no time; read as long ago");
    stamp = 1;
  } else if (stamp > now) {
    // A moment still to come (a clock set back, a damaged store) would hold ads off until then.
    Log::Warning("PavoAdController: the stored \"adTime\" lies in the future; read as long ago");
    // With a stamp of 1 the elapsed time is nearly the whole current timestamp, far above the
    // interval, so the next interstitial may show.
    stamp = 1;
  }
  return static_cast<double>(now - stamp);
}

void PavoAdController::ShowInterstitialAd() {
  const double elapsed = SecondsSinceLastAd();
  Log::Info("adtime" + std::to_string(elapsed));
  // The interval must be exceeded: at 600, an elapsed 600 still returns and 601 goes on. Returning
  // here leaves the turn as it was.
  if (elapsed <= kestrelTime) return;
  // The flag is static and can outlive the component that set it, so the pointer is checked as
  // well.
  const bool first = PavoInterstitialAd::pavoInterstitial && pavoInterstitial_;
  const bool second = InterstitialAdWrapper::isInterstitialReady && secondInterstitial_;
  if (counter == kFirstNetwork) {
    if (first) {
      pavoInterstitial_->ShowInterstitialAd();
    } else if (second) {
      secondInterstitial_->ShowInterstitial();
    } else if (secondInterstitial_) {
      // Neither network is ready, so nothing shows now; the second one loads because the next turn
      // is its own.
      secondInterstitial_->LoadInterstitial();
    }
    // The turn passes on even when this request only started a load.
    counter = kSecondNetwork;
    return;
  }
  if (second) {
    secondInterstitial_->ShowInterstitial();
  } else if (first) {
    pavoInterstitial_->ShowInterstitialAd();
  } else if (pavoInterstitial_) {
    pavoInterstitial_->LoadInterstitialAd();
  }
  counter = kFirstNetwork;
}

void PavoAdController::ShowRewardedAd() {
  // Checked before the turn is touched, so a request made offline does not use up a network's
  // turn.
  if (!Device::InternetReachable()) {
    Show(noInternetPanel, true);
    return;
  }
  const bool first = PavoRewardedAd::pavoRewardedAd && pavoRewarded_;
  const bool second = RewardedVideoAdWrapper::isRewardedVideoReady && secondRewarded_;
  if (counterRewarded == kFirstNetwork) {
    if (first) {
      pavoRewarded_->UserChoseToWatchAd();
    } else if (second) {
      secondRewarded_->ShowRewardedVideo();
    } else if (pavoRewarded_) {
      // The panel goes up before the load, so a callback that comes during the call can still take
      // it down. The loaded ad does not show by itself: the player asks again, and although the
      // turn has passed on, that request falls back to this network if the other is not ready.
      ShowLoadingPanel();
      pavoRewarded_->CreateAndLoadRewardedAd();
    }
    counterRewarded = kSecondNetwork;
    return;
  }
  if (second) {
    secondRewarded_->ShowRewardedVideo();
  } else if (first) {
    pavoRewarded_->UserChoseToWatchAd();
  } else if (secondRewarded_) {
    ShowLoadingPanel();
    secondRewarded_->LoadRewardedVideo();
  }
  counterRewarded = kFirstNetwork;
}

void PavoAdController::CloseNoInternetPanel() { Show(noInternetPanel, false); }

void PavoAdController::ShowLoadingPanel() {
  // Each wait counts from zero; otherwise seconds left from an earlier wait would close the panel
  // too soon.
  loadingSeconds_ = 0;
  Show(loadingpanel, true);
}

void PavoAdController::HideLoadingPanel() { Show(loadingpanel, false); }

void PavoAdController::Describe(TypeBuilder<PavoAdController>& b) {
  using P = PavoAdController;
  b.Field("kestrelTime", &kestrelTime);
  b.Field("counter", &P::counter);
  b.Field("counterRewarded", &P::counterRewarded);
  b.Field("loadingpanel", &P::loadingpanel);
  b.Field("noInternetPanel", &P::noInternetPanel);
  b.Op("ShowRewardedAd", &P::ShowRewardedAd);
  b.Op("CloseNoInternetPanel", &P::CloseNoInternetPanel);
  b.Op("DisplayInterstitialAds", &P::DisplayInterstitialAds);
  b.Op("ShowInterstitialAd", &P::ShowInterstitialAd);
}

HS_REGISTER(PavoAdController);

}  // namespace hs::game
