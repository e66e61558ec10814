#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

class PavoInterstitialAd;
class PavoRewardedAd;
class InterstitialAdWrapper;
class RewardedVideoAdWrapper;

// Decides when an interstitial may show (at most one per interval, timed from the last opened
// interstitial of the first network), takes turns between the two networks, loads what is
// missing, and serves the watch-ad button with the no-internet and loading panels.
class PavoAdController : public Behaviour {
  HS_COMPONENT(PavoAdController)

 public:
  // The turn markers' two values.
  static constexpr int kFirstNetwork = 0;
  static constexpr int kSecondNetwork = 1;
  // A loading panel that no network answers is taken down after this many real seconds.
  static constexpr float kLoadingGiveUpSeconds = 15.f;

  // Least seconds between two interstitials.
  static inline float kestrelTime = 600;
  int counter = kFirstNetwork;
  int counterRewarded = kFirstNetwork;
  Ref<GameObject> loadingpanel;
  Ref<GameObject> noInternetPanel;

  void Start() override;
  void Update() override;

  void DisplayInterstitialAds();
  void ShowInterstitialAd();
  void ShowRewardedAd();
  void CloseNoInternetPanel();
  void HideLoadingPanel();

  static void Describe(TypeBuilder<PavoAdController>& b);

 private:
  void ShowLoadingPanel();
  // Seconds since the last first-network interstitial opened, by the stored "adTime".
  double SecondsSinceLastAd() const;

  PavoInterstitialAd* pavoInterstitial_ = nullptr;
  PavoRewardedAd* pavoRewarded_ = nullptr;
  InterstitialAdWrapper* secondInterstitial_ = nullptr;
  RewardedVideoAdWrapper* secondRewarded_ = nullptr;
  float loadingSeconds_ = 0;
};

}  // namespace hs::game
