/*
 * Loads, shows and closes simulated ads and compares the events they raise, with the frame each
 * arrives on, against written-out traces. Make subscribes to one of the four ad classes and wraps
 * it so that the tests can drive any network and kind in the same way; Loaded also brings the ad
 * to the point where it can be shown. Results arrive while Frames advances the simulator, not
 * inside load or show. The simulator's state is static and shared by all ads, so the fixture
 * resets it around each test.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/ads/AdsSimulator.h"
#include "platform/services/ads/FirstAdsSdk.h"
#include "platform/services/ads/InterstitialAd.h"
#include "platform/services/ads/RewardedAd.h"
#include "platform/services/ads/SecondInterstitialAd.h"
#include "platform/services/ads/SecondRewardedVideo.h"

namespace hs {
namespace {

using Trace = std::vector<std::string>;

// Any of the four ad classes behind one face, writing "<frame> <event>" lines.
struct TracedAd {
  // The two functions below hold the ad as well, so giving up this pointer alone does not release
  // it; the whole TracedAd has to be dropped.
  std::shared_ptr<SimulatedAd> ad;
  std::function<void()> load;
  std::function<void()> show;
};

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AdsSimulator::Reset();
    FirstAdsSdk::Reset();
  }
  // The handlers made below point to this fixture, so the simulator is reset while the fixture
  // still exists.
  void TearDown() override { AdsSimulator::Reset(); }

  void Frames(int count, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) {
      // Counted up before the simulator runs, so events delivered in the first frame are written
      // as frame 1.
      ++frame_;
      AdsSimulator::BeginFrame(seconds);
    }
  }

  std::function<void()> Note(const std::string& event) {
    // The event name is copied into the handler, which outlives this call, while the frame number
    // is read when the event arrives.
    return [this, event] { trace_.push_back(std::to_string(frame_) + " " + event); };
  }
  std::function<void(const std::string&)> NoteMessage(const std::string& event) {
    return [this, event](const std::string& message) {
      trace_.push_back(std::to_string(frame_) + " " + event + ": " + message);
    };
  }

  // The classes name their events differently, and the trace evens this out: OnAdOpening and
  // OnOpened both become "opened". Two lines come from the first network's rewarded ad alone,
  // "reward" and "show failed". The second network's rewarded ad tells watched from skipped by
  // which of its two closing events it raises.
  TracedAd Make(AdNetwork network, AdKind kind) {
    if (network == AdNetwork::First && kind == AdKind::Interstitial) {
      auto ad = InterstitialAd::Create("unit");
      ad->OnAdLoaded.Subscribe(nullptr, Note("loaded"));
      ad->OnAdFailedToLoad.Subscribe(nullptr, NoteMessage("failed"));
      ad->OnAdOpened.Subscribe(nullptr, Note("opened"));
      ad->OnAdClosed.Subscribe(nullptr, Note("closed"));
      return {ad, [ad] { ad->Load(); }, [ad] { ad->Show(); }};
    }
    if (network == AdNetwork::First) {
      auto ad = RewardedAd::Create("unit");
      ad->OnAdLoaded.Subscribe(nullptr, Note("loaded"));
      ad->OnAdFailedToLoad.Subscribe(nullptr, NoteMessage("failed"));
      ad->OnAdOpening.Subscribe(nullptr, Note("opened"));
      ad->OnAdFailedToShow.Subscribe(nullptr, NoteMessage("show failed"));
      ad->OnUserEarnedReward.Subscribe(nullptr, [this](const AdReward& reward) {
        trace_.push_back(std::to_string(frame_) + " reward " + reward.type);
      });
      ad->OnAdClosed.Subscribe(nullptr, Note("closed"));
      return {ad, [ad] { ad->Load(); }, [ad] { ad->Show(); }};
    }
    if (kind == AdKind::Interstitial) {
      auto ad = SecondInterstitialAd::Create("placement");
      ad->OnLoaded.Subscribe(nullptr, Note("loaded"));
      ad->OnFailedToLoad.Subscribe(nullptr, NoteMessage("failed"));
      ad->OnOpened.Subscribe(nullptr, Note("opened"));
      ad->OnClosed.Subscribe(nullptr, Note("closed"));
      return {ad, [ad] { ad->Load(); }, [ad] { ad->Show(); }};
    }
    auto ad = SecondRewardedVideo::Create("placement");
    ad->OnLoaded.Subscribe(nullptr, Note("loaded"));
    ad->OnFailedToLoad.Subscribe(nullptr, NoteMessage("failed"));
    ad->OnOpened.Subscribe(nullptr, Note("opened"));
    ad->OnClosed.Subscribe(nullptr, Note("closed"));
    ad->OnDestroyedWithoutClose.Subscribe(nullptr, Note("destroyed without close"));
    return {ad, [ad] { ad->Load(); }, [ad] { ad->Show(); }};
  }

  // An ad whose load has been delivered; the trace starts empty at frame 0.
  TracedAd Loaded(AdNetwork network, AdKind kind) {
    // Outcomes set on the simulator beforehand apply to this load, so it must be left to succeed.
    // The frames run here advance the other ads too, and clearing the trace also discards what
    // those reported meanwhile.
    TracedAd traced = Make(network, kind);
    traced.load();
    Frames(AdsSimulator::kLoadFrames);
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_TRUE(traced.ad->IsLoaded());
    trace_.clear();
    frame_ = 0;
    return traced;
  }

  int frame_ = 0;
  Trace trace_;
};

struct LoadCase {
  const char* label;
  AdNetwork network;
  AdKind kind;
  LoadOutcome outcome;
  // Includes the frame number, so a change of kLoadFrames changes the expected lines too.
  const char* result;
};

class AdsLoadTest : public AdsTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(AdsLoadTest, ALoadEndsAsSetTwoFramesLaterAndIsCounted) {
  const LoadCase& row = GetParam();
  AdsSimulator::SetLoadOutcome(row.network, row.kind, row.outcome);
  TracedAd traced = Make(row.network, row.kind);
  traced.load();
  // Stops one frame short, to show that the result does not come early.
  Frames(AdsSimulator::kLoadFrames - 1);
  EXPECT_TRUE(trace_.empty());
  Frames(1);
  EXPECT_EQ(trace_, Trace{row.result});
  EXPECT_EQ(traced.ad->IsLoaded(), row.outcome == LoadOutcome::Ready);

  // Loads are counted per network, so the other network's count for the same kind must stay at 0.
  const AdNetwork other = row.network == AdNetwork::First ? AdNetwork::Second : AdNetwork::First;
  EXPECT_EQ(AdsSimulator::Loads(row.network, row.kind), 1);
  EXPECT_EQ(AdsSimulator::Loads(other, row.kind), 0);
  EXPECT_EQ(AdsSimulator::Shown(row.network, row.kind), 0);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, AdsLoadTest,
                         ::testing::Values(LoadCase{"FirstInterstitialReady", AdNetwork::First, AdKind::Interstitial,
                                                    LoadOutcome::Ready, "2 loaded"},
                                           LoadCase{"FirstRewardedEmpty", AdNetwork::First, AdKind::Rewarded,
                                                    LoadOutcome::Empty, "2 failed: No fill"},
                                           LoadCase{"SecondInterstitialFail", AdNetwork::Second, AdKind::Interstitial,
                                                    LoadOutcome::Fail, "2 failed: Network error"},
                                           LoadCase{"SecondRewardedReady", AdNetwork::Second, AdKind::Rewarded,
                                                    LoadOutcome::Ready, "2 loaded"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AdsTest, AFailedLoadClearsTheLoadedState) {
  TracedAd traced = Loaded(AdNetwork::First, AdKind::Interstitial);
  AdsSimulator::SetLoadOutcome(AdNetwork::First, AdKind::Interstitial, LoadOutcome::Empty);
  traced.load();
  // A new load leaves the ad that is already there usable; it is the failed result, two frames
  // later, that takes it away.
  EXPECT_TRUE(traced.ad->IsLoaded());
  Frames(AdsSimulator::kLoadFrames);
  EXPECT_FALSE(traced.ad->IsLoaded());
}

struct PlayCase {
  const char* label;
  AdNetwork network;
  AdKind kind;
  bool watchToEnd;
  Trace trace;  // with a show duration of 4 frames
};

class AdsPlaybackTest : public AdsTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(AdsPlaybackTest, AShownAdOpensNextFrameAndClosesByItself) {
  const PlayCase& row = GetParam();
  // With 4 frames the ad opens on frame 1 and ends on frame 4. A skipped rewarded ad leaves on
  // frame 2, while the interstitial row shows that skipping has no effect on that kind.
  AdsSimulator::SetShowDuration(4);
  AdsSimulator::SetWatchToEnd(row.watchToEnd);
  TracedAd traced = Loaded(row.network, row.kind);
  traced.show();
  EXPECT_FALSE(traced.ad->IsLoaded()) << "showing uses the loaded ad up";
  // Fatal on failure, since the next line dereferences the result.
  ASSERT_TRUE(AdsSimulator::Showing());
  EXPECT_EQ(AdsSimulator::Showing()->kind, row.kind);
  EXPECT_EQ(AdsSimulator::Shown(row.network, row.kind), 1);
  EXPECT_TRUE(trace_.empty());

  // Two frames more than the ad lasts, so a late or repeated event would show up in the trace.
  Frames(6);
  EXPECT_EQ(trace_, row.trace);
  EXPECT_FALSE(AdsSimulator::Showing());
  traced.show();  // nothing loaded any more
  EXPECT_FALSE(AdsSimulator::Showing());
  EXPECT_EQ(AdsSimulator::Shown(row.network, row.kind), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, AdsPlaybackTest,
    ::testing::Values(
        PlayCase{"FirstInterstitial", AdNetwork::First, AdKind::Interstitial, true, {"1 opened", "4 closed"}},
        PlayCase{
            "FirstInterstitialIgnoresSkip", AdNetwork::First, AdKind::Interstitial, false, {"1 opened", "4 closed"}},
        PlayCase{"FirstRewardedWatched",
                 AdNetwork::First,
                 AdKind::Rewarded,
                 true,
                 {"1 opened", "4 reward Revive", "4 closed"}},
        PlayCase{"FirstRewardedSkipped", AdNetwork::First, AdKind::Rewarded, false, {"1 opened", "2 closed"}},
        PlayCase{"SecondInterstitial", AdNetwork::Second, AdKind::Interstitial, true, {"1 opened", "4 closed"}},
        PlayCase{"SecondRewardedWatched", AdNetwork::Second, AdKind::Rewarded, true, {"1 opened", "4 closed"}},
        PlayCase{"SecondRewardedSkipped",
                 AdNetwork::Second,
                 AdKind::Rewarded,
                 false,
                 {"1 opened", "2 destroyed without close"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AdsTest, OnTheDesktopTheAdCountsDownAndWaitsForTheCloseButton) {
  // Frames of one second make the countdown easy to follow: 3 before the ad opens, 1 left after
  // two frames, 0 on the third.
  AdsSimulator::SetCountdown(3.0);
  TracedAd watched = Loaded(AdNetwork::First, AdKind::Rewarded);
  watched.show();
  Frames(2, 1.0);
  ASSERT_TRUE(AdsSimulator::Showing());
  EXPECT_DOUBLE_EQ(AdsSimulator::Showing()->secondsLeft, 1.0);
  EXPECT_FALSE(AdsSimulator::Showing()->finished);
  Frames(3, 1.0);
  ASSERT_TRUE(AdsSimulator::Showing()) << "stays until closed";
  EXPECT_TRUE(AdsSimulator::Showing()->finished);
  // The ad leaves the screen at once, but its closed event arrives with the next frame: frames 1
  // to 5 have passed, so it is written as 6. The reward came earlier, on frame 3, when the
  // countdown ended.
  AdsSimulator::Close();
  EXPECT_FALSE(AdsSimulator::Showing());
  Frames(1, 1.0);
  EXPECT_EQ(trace_, (Trace{"1 opened", "3 reward Revive", "6 closed"}));

  // Closed before the end: no reward.
  TracedAd left = Loaded(AdNetwork::First, AdKind::Rewarded);
  left.show();
  Frames(2, 1.0);
  // One second is still left of the three, so the close on frame 3 comes without a reward.
  AdsSimulator::Close();
  Frames(2, 1.0);
  EXPECT_EQ(trace_, (Trace{"1 opened", "3 closed"}));
}

TEST_F(AdsTest, ARewardedAdThatCannotShowSaysSo) {
  TracedAd notLoaded = Make(AdNetwork::First, AdKind::Rewarded);
  // Whatever this ad reports is gone from the trace, because the calls to Loaded below clear it.
  // The expected line belongs to `waiting`.
  notLoaded.show();
  TracedAd onScreen = Loaded(AdNetwork::Second, AdKind::Interstitial);
  onScreen.show();
  TracedAd waiting = Loaded(AdNetwork::First, AdKind::Rewarded);
  waiting.show();  // the interstitial is still on screen
  // A refused show does not use the ad up, nor does it count as shown.
  EXPECT_TRUE(waiting.ad->IsLoaded());
  Frames(1);
  EXPECT_EQ(trace_, (Trace{"1 show failed: another ad is on screen"}));
  EXPECT_EQ(AdsSimulator::Shown(AdNetwork::First, AdKind::Rewarded), 0);
}

TEST_F(AdsTest, AReleasedAdReportsNothingAndLeavesTheScreen) {
  AdsSimulator::SetShowDuration(3);
  TracedAd shown = Loaded(AdNetwork::First, AdKind::Interstitial);
  shown.show();
  TracedAd loading = Make(AdNetwork::Second, AdKind::Rewarded);
  loading.load();
  // Drops the pointer and both functions, and with them the last owners of the ad. It leaves the
  // screen before its opened event was delivered, and that event must not follow.
  shown = {};
  // The other way to end an ad: its owners still exist, so it can be called again, but the load in
  // progress reports nothing and the next one is not even counted.
  loading.ad->Destroy();
  loading.load();  // a destroyed ad does nothing
  EXPECT_FALSE(AdsSimulator::Showing());
  // Longer than both the two frames of a load and the show duration of 3, so anything still to
  // come would have arrived.
  Frames(5);
  EXPECT_TRUE(trace_.empty());
  EXPECT_EQ(AdsSimulator::Loads(AdNetwork::Second, AdKind::Rewarded), 1);
}

TEST_F(AdsTest, AHandlerMayReplaceTheAdWhoseEventItHandles) {
  // As the game does: on close, make a new rewarded ad and load it.
  std::shared_ptr<RewardedAd> current = RewardedAd::Create("unit");
  int loads = 0;
  // Captures itself by reference so that it can subscribe itself to the new ad. The assignment to
  // `current` gives up the ad whose closed event is being raised at that moment.
  std::function<void()> renew = [&] {
    current = RewardedAd::Create("unit");
    current->OnAdLoaded.Subscribe(nullptr, [&loads] { ++loads; });
    current->OnAdClosed.Subscribe(nullptr, renew);
    current->Load();
  };
  current->OnAdLoaded.Subscribe(nullptr, [&loads] { ++loads; });
  current->OnAdClosed.Subscribe(nullptr, renew);
  // Makes the raise go on to another handler after `renew` has replaced the ad, so the old ad's
  // list of handlers must still be usable then.
  current->OnAdClosed.Subscribe(nullptr, [] {});  // a later handler of the released ad
  current->Load();
  Frames(AdsSimulator::kLoadFrames);
  current->Show();
  // Enough frames for the first ad to play out and for the load started by its closing. The two
  // loads counted are the first ad's and its successor's.
  Frames(AdsSimulator::kDefaultShowFrames + AdsSimulator::kLoadFrames);
  EXPECT_EQ(loads, 2);
  EXPECT_TRUE(current->IsLoaded());
}

TEST_F(AdsTest, InitialisationCompletesNextFrameAndCanBeDropped) {
  std::vector<bool> results;
  FirstAdsSdk::Initialize("app", [&results](bool ok) { results.push_back(ok); });
  FirstAdsSdk::Initialize("", [&results](bool ok) { results.push_back(ok); });
  EXPECT_TRUE(results.empty());
  Frames(1);
  // Both answers come on the next frame in the order of the calls. The second, false, does not
  // undo the first: the SDK still counts as initialised.
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_TRUE(FirstAdsSdk::IsInitialized());

  // A scene going away drops its initialisation callback but not the ads' own results.
  FirstAdsSdk::Initialize("app", [&results](bool ok) { results.push_back(ok); });
  TracedAd traced = Make(AdNetwork::First, AdKind::Interstitial);
  traced.load();
  // Only the waiting initialisation callback is dropped: the results stay at 2, while the load
  // started before this call still completes.
  AdsSimulator::DropPendingCallbacks();
  Frames(AdsSimulator::kLoadFrames);
  EXPECT_EQ(results.size(), 2u);
  EXPECT_TRUE(traced.ad->IsLoaded());
}

}  // namespace
}  // namespace hs
