// The ad screen a desktop player sees: which ad plays, the seconds until a rewarded ad pays,
// and the close button, which pays only once the countdown has run out.
#include <gtest/gtest.h>

#include "ads/AdScreenPanel.h"
#include "platform/services/ads/AdsSimulator.h"
#include "platform/services/ads/AdsSystem.h"
#include "platform/services/ads/InterstitialAd.h"
#include "platform/services/ads/RewardedAd.h"
#include "tests/support/SceneFixture.h"

namespace hs::game::test {
namespace {

// Quarter-second frames: a countdown of three seconds runs out in twelve.
class AdScreenPanelTest : public hs::test::SceneFixture {
 protected:
  AdScreenPanelTest() : SceneFixture(0.25f) {}

  AdScreenPanel* view = nullptr;
  int rewards = 0;
  int closes = 0;

  // The base set-up comes first, then the ad system and a three-second countdown, and only then
  // the scene. Its builder wires the panel's parts by hand and fills in view, which is null until
  // Load.
  void SetUp() override {
    SceneFixture::SetUp();
    AddSystem(&ads_);
    AdsSimulator::SetCountdown(3);
    Register("Ads", [this](Scene& scene) {
      GameObject* object = scene.CreateGameObject("AdScreen");
      view = object->AddComponent<AdScreenPanel>();
      view->panel = GameObject::Create("Panel", object->transform());
      view->title = GameObject::Create("Title", object->transform())->AddComponent<Text>();
      view->countdown = GameObject::Create("Countdown", object->transform())->AddComponent<Text>();
    });
    Load("Ads");
  }
  // The countdown set in SetUp is static simulator state; resetting it keeps it out of other
  // tests.
  void ResetOutside() override { AdsSimulator::Reset(); }

  // Loads, shows and returns a rewarded ad whose events feed the two counters. One frame beyond
  // the simulated load time lets it become ready, and two after Show let the panel pick it up; the
  // caller holds the pointer while the ad is on screen.
  std::shared_ptr<RewardedAd> ShowRewarded() {
    auto ad = RewardedAd::Create("unit");
    ad->OnUserEarnedReward.Subscribe(nullptr, [this](const AdReward&) { ++rewards; });
    ad->OnAdClosed.Subscribe(nullptr, [this] { ++closes; });
    ad->Load();
    Frames(AdsSimulator::kLoadFrames + 1);
    ad->Show();
    Frames(2);
    return ad;
  }

  std::string Countdown() const { return view->countdown->text(); }

 private:
  // AddSystem takes its address, so it is a member that outlives SetUp.
  hs::AdsSystem ads_;
};

TEST_F(AdScreenPanelTest, ARewardedAdCountsDownThenWaitsForTheCloseAndPays) {
  auto ad = ShowRewarded();
  EXPECT_TRUE(view->panel->activeSelf());
  EXPECT_EQ(view->title->text(), "Rewarded ad · network 1");
  EXPECT_EQ(Countdown(), "Reward in 3 s");
  // Six frames since Show make 1.5 s at most, so at least 1.5 s of the three remain and the text
  // reads 2.
  Frames(4);
  EXPECT_EQ(Countdown(), "Reward in 2 s");
  // Sixteen frames, 4 s, are past the countdown, yet the panel must stay until CloseAd.
  Frames(10);
  EXPECT_EQ(Countdown(), "Reward earned: close to go on");
  EXPECT_TRUE(view->panel->activeSelf()) << "the ad waits for the player";
  view->CloseAd();
  Frames(2);
  EXPECT_FALSE(view->panel->activeSelf());
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closes, 1);
}

TEST_F(AdScreenPanelTest, ARewardedAdClosedEarlyPaysNothing) {
  auto ad = ShowRewarded();
  // Only two frames, 0.5 s, after Show the countdown still runs, so the close event comes without
  // a reward.
  view->CloseAd();
  Frames(2);
  EXPECT_FALSE(view->panel->activeSelf());
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(closes, 1);
}

TEST_F(AdScreenPanelTest, AnInterstitialShowsNoCountdown) {
  auto ad = InterstitialAd::Create("unit");
  ad->Load();
  Frames(AdsSimulator::kLoadFrames + 1);
  ad->Show();
  Frames(2);
  EXPECT_EQ(view->title->text(), "Ad · network 1");
  EXPECT_EQ(Countdown(), "");
}

}  // namespace
}  // namespace hs::game::test
