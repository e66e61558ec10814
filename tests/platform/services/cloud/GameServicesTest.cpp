/*
 * Exercises the sign-in, saved-game, achievement, leaderboard and screen requests of GameServices,
 * mostly against an account store on disk. A commit or a report writes its effect when it is made,
 * while its callback waits for DeliverDue some frames later, so several tests check the store and
 * the callback separately. OpenSaved, Commit and Read wrap one request each and run the frames it
 * needs. They chain: the handle from an open feeds reads and then the one commit that closes it.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/cloud/GameServices.h"
#include "tests/platform/services/cloud/CloudTestSupport.h"

namespace hs {
namespace {

using GameServicesTest = CloudTestDir;

// An empty status means that no completion came, which is a different outcome from a completion
// that reported a failure.
struct Opened {
  std::optional<RequestStatus> status;
  SavedGame game;
};

// Opens name (no conflict expected) and runs frames until the completion has come.
Opened OpenSaved(GameServices& services, const std::string& name) {
  Opened opened;
  services.OpenWithManualConflictResolution(name, nullptr, [&opened](RequestStatus status, const SavedGame& game) {
    opened.status = status;
    opened.game = game;
  });
  // Stops at the frame that brings the completion. The limit of 20 frames ends the wait if none
  // comes, and the caller then sees an empty status.
  for (int frame = 0; frame < 20 && !opened.status; ++frame) services.DeliverDue();
  return opened;
}

// Commits text through an open handle and waits the default latency. The result stays empty if the
// completion has not come by then, so a test client with a longer latency needs more frames than
// this.
std::optional<RequestStatus> Commit(GameServices& services, const SavedGame& game, const std::string& text,
                                    const SavedGameMetadataUpdate& update = {}) {
  std::optional<RequestStatus> result;
  services.CommitUpdate(game, update, AsBytes(text),
                        [&result](RequestStatus status, const SavedGameMetadata&) { result = status; });
  RunFrames(services, GameServices::kDefaultLatency);
  return result;
}

// Returns the status together with the data as text, so that both can be compared at once. An
// empty status again means that no completion came.
std::pair<std::optional<RequestStatus>, std::string> Read(GameServices& services, const SavedGame& game) {
  std::pair<std::optional<RequestStatus>, std::string> result;
  services.ReadBinaryData(game, [&result](RequestStatus status, const Bytes& data) {
    result = {status, AsText(data)};
  });
  RunFrames(services, GameServices::kDefaultLatency);
  return result;
}

TEST_F(GameServicesTest, CallbacksComeAtTheStartOfTheFrameLatencyFramesLater) {
  auto services = SignedInDevice();
  // A latency of 0 still waits for one frame, because a callback must not run inside the request
  // that asked for it.
  const std::pair<int, int> rows[] = {{0, 1}, {1, 1}, {2, 2}, {5, 5}};  // set, effective
  for (const auto& [latency, effective] : rows) {
    services->SetLatency(latency);
    int deliveredAt = -1;
    services->ReportScore(10, "board", [&deliveredAt](bool) { deliveredAt = 0; });
    EXPECT_EQ(deliveredAt, -1) << "called inside the request";
    // The callback can't know the frame, so it only marks its arrival with 0 and the loop turns
    // the mark into the frame number. With latency 2, frame 1 leaves -1, frame 2 finds 0, stores 2
    // and ends the loop. Six frames are one more than the longest latency in the table.
    for (int frame = 1; frame <= 6 && deliveredAt < 0; ++frame) {
      services->DeliverDue();
      if (deliveredAt == 0) deliveredAt = frame;
    }
    EXPECT_EQ(deliveredAt, effective) << "latency " << latency;
  }
}

TEST_F(GameServicesTest, SignInSucceedsOnlyWhenAllowedAndAfterActivation) {
  auto services = GameServices::Open(StorePath(), nullptr);
  services->Configure({.savedGames = true});
  std::vector<bool> results;
  auto record = [&results](bool signedIn) { results.push_back(signedIn); };

  services->SetSignInSucceeds(true);
  services->Authenticate(record);  // not activated yet
  services->Activate();
  services->SetSignInSucceeds(false);
  services->Authenticate(record);  // default of scenarios: signed out
  services->SetSignInSucceeds(true);
  services->Authenticate(record);
  // The outcome of each attempt is fixed when Authenticate is called: the first two fail although
  // the client is activated and sign-in allowed by the time their callbacks run. The signed-in
  // state, however, changes only with the delivery, so it is still false here.
  EXPECT_FALSE(services->IsAuthenticated());
  RunFrames(*services, GameServices::kDefaultLatency);
  EXPECT_EQ(results, (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(services->IsAuthenticated());

  // Withdrawing the permission signs the client out at once, with no frame in between.
  services->SetSignInSucceeds(false);
  EXPECT_FALSE(services->IsAuthenticated());
}

TEST_F(GameServicesTest, SignedOutRequestsFailAndRecordNothing) {
  auto services = GameServices::Open(StorePath(), nullptr);
  services->Configure({.savedGames = true});
  services->Activate();
  std::vector<bool> reports;
  auto record = [&reports](bool ok) { reports.push_back(ok); };
  services->ReportProgress("ach", 100.0, record);
  services->IncrementAchievement("ach", 1, record);
  services->ReportScore(5, "board", record);
  // The frames that OpenSaved runs also deliver the three reports queued above, since one
  // DeliverDue serves every kind of request.
  const Opened opened = OpenSaved(*services, "Tutorial3");
  RunFrames(*services, GameServices::kDefaultLatency);

  EXPECT_EQ(reports, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(opened.status, RequestStatus::NotAuthenticated);
  EXPECT_FALSE(opened.game.IsOpen());
  EXPECT_FALSE(services->AchievementUnlocked("ach"));
  // A refused score leaves the last score empty, not 0.
  EXPECT_FALSE(services->LastLeaderboardScore());
}

TEST_F(GameServicesTest, SavedGamesNeedTheConfiguration) {
  auto services = SignedInDevice();
  // The new configuration replaces the one from SignedInDevice, so saved games are off again.
  // Being signed in does not make up for that.
  services->Configure({});
  EXPECT_EQ(OpenSaved(*services, "Tutorial3").status, RequestStatus::NotConfigured);
}

TEST_F(GameServicesTest, OpenReadAndCommitKeepBytesAndMetadata) {
  auto services = SignedInDevice();
  Opened fresh = OpenSaved(*services, "Tutorial3");
  ASSERT_EQ(fresh.status, RequestStatus::Success);
  // Opening a name that was never saved succeeds and gives an empty save at version 0. The first
  // commit makes it version 1.
  EXPECT_EQ(fresh.game.metadata.version, 0u);
  EXPECT_EQ(Read(*services, fresh.game), std::make_pair(std::optional(RequestStatus::Success), std::string()));

  // Fixes the clock so that the modification time can be compared exactly below. Running frames
  // through DeliverDue does not move it.
  Device::SetClock(1'700'000'000);
  SavedGameMetadataUpdate described;
  described.description = "level 3";
  described.totalPlayedSeconds = 42.0;
  EXPECT_EQ(Commit(*services, fresh.game, "{\"a\":1}", described), RequestStatus::Success);
  EXPECT_EQ(services->SaveText("Tutorial3"), "{\"a\":1}");
  // The commit closed the handle.
  EXPECT_EQ(Commit(*services, fresh.game, "again"), RequestStatus::InvalidHandle);

  // An empty update keeps description and played time.
  Opened second = OpenSaved(*services, "Tutorial3");
  EXPECT_EQ(Read(*services, second.game).second, "{\"a\":1}");
  EXPECT_EQ(Commit(*services, second.game, "{\"a\":2}"), RequestStatus::Success);
  const SavedGameMetadata meta = OpenSaved(*services, "Tutorial3").game.metadata;
  EXPECT_EQ(meta.name, "Tutorial3");
  EXPECT_EQ(meta.description, "level 3");
  EXPECT_DOUBLE_EQ(meta.totalPlayedSeconds, 42.0);
  EXPECT_EQ(meta.lastModified, 1'700'000'000);
  // Two commits went through, so the version went from 0 to 2. The commit refused for its closed
  // handle did not count.
  EXPECT_EQ(meta.version, 2u);
  EXPECT_EQ(services->SaveText("Tutorial3"), "{\"a\":2}");
  // A name without a save reads as empty text, so SaveText alone can't tell it from a save that is
  // empty.
  EXPECT_EQ(services->SaveText("Other"), "");
}

TEST_F(GameServicesTest, AReadGivesTheVersionThatWasOpened) {
  auto services = SignedInDevice();
  services->PutSave("Tutorial3", "old");
  const Opened opened = OpenSaved(*services, "Tutorial3");
  // Replaces the stored save behind the open handle. The handle keeps the data it was opened with,
  // so the read below must not see the new text.
  services->PutSave("Tutorial3", "new");
  EXPECT_EQ(Read(*services, opened.game).second, "old");
}

TEST_F(GameServicesTest, AConflictOffersBothVersionsInOrderBeforeTheCompletion) {
  auto services = SignedInDevice();
  services->PutSave("Tutorial3", "stored");
  services->InjectConflict("Tutorial3", "first", "second");
  std::vector<std::string> trace;
  std::optional<ConflictResolver> resolver;
  SavedGameMetadata secondMeta;
  SavedGame opened;
  services->OpenWithManualConflictResolution(
      "Tutorial3",
      [&](const ConflictResolver& offered, const SavedGameVersion& first, const SavedGameVersion& second) {
        trace.push_back("conflict " + AsText(first.data) + " " + AsText(second.data));
        EXPECT_NE(first.metadata.version, second.metadata.version);
        // The resolver is copied out of the callback, because this test makes its choice only
        // after the callback has returned and more frames have passed.
        resolver = offered;
        secondMeta = second.metadata;
      },
      [&](RequestStatus status, const SavedGame& game) {
        trace.push_back(status == RequestStatus::Success ? "opened" : "failed");
        opened = game;
      });
  RunFrames(*services, GameServices::kDefaultLatency);
  // This has to be an ASSERT: if the conflict callback had not run, resolver would be empty and
  // using it further down would be undefined.
  ASSERT_EQ(trace, (std::vector<std::string>{"conflict first second"}));
  // Nothing completes until the resolver has chosen.
  RunFrames(*services, 5);
  EXPECT_EQ(trace.size(), 1u);

  resolver->ChooseMetadata(secondMeta);
  resolver->ChooseMetadata(secondMeta);  // only the first choice counts
  // The choice is a request of its own, so the completion comes another latency period after it
  // and not in the frame of the conflict.
  RunFrames(*services, GameServices::kDefaultLatency);
  EXPECT_EQ(trace, (std::vector<std::string>{"conflict first second", "opened"}));
  // Choosing a version already writes it to the store, before any commit. The text "stored" is
  // gone at this point, and the handle delivered with the completion reads the chosen data.
  EXPECT_EQ(services->SaveText("Tutorial3"), "second");
  EXPECT_EQ(Read(*services, opened).second, "second");
  EXPECT_EQ(Commit(*services, opened, "written"), RequestStatus::Success);

  // The conflict was used up.
  EXPECT_EQ(OpenSaved(*services, "Tutorial3").status, RequestStatus::Success);
  EXPECT_EQ(services->SaveText("Tutorial3"), "written");
}

TEST_F(GameServicesTest, ChoosingAVersionTheConflictDidNotOfferFailsTheOpen) {
  auto services = SignedInDevice();
  services->PutSave("Tutorial3", "stored");
  services->InjectConflict("Tutorial3", "first", "second");
  std::optional<RequestStatus> result;
  services->OpenWithManualConflictResolution(
      "Tutorial3",
      [](const ConflictResolver& resolver, const SavedGameVersion&, const SavedGameVersion&) {
        // The name is right and only the version is wrong, so a resolver that compared names alone
        // would accept this choice.
        resolver.ChooseMetadata(SavedGameMetadata{.name = "Tutorial3", .version = 99});
      },
      [&result](RequestStatus status, const SavedGame&) { result = status; });
  // One latency period brings the conflict callback, which chooses at once. The second brings the
  // completion that follows from that choice.
  RunFrames(*services, 2 * GameServices::kDefaultLatency);
  EXPECT_EQ(result, RequestStatus::ConflictRejected);
  EXPECT_EQ(services->SaveText("Tutorial3"), "stored");
}

TEST_F(GameServicesTest, AnInjectedFailureFailsTheNextRequestOfItsKindOnly) {
  const CloudRequest kinds[] = {CloudRequest::Open, CloudRequest::Read, CloudRequest::Commit};
  for (CloudRequest kind : kinds) {
    auto services = SignedInDevice();
    // The clients are new in each round but the account file is the same, and the round before
    // left "committed" in it. This puts the starting text back.
    services->PutSave("Tutorial3", "stored");
    services->FailNext(kind);
    // Open, read and commit, up to the first request that fails.
    auto outcome = [&]() {
      std::vector<RequestStatus> statuses;
      const Opened opened = OpenSaved(*services, "Tutorial3");
      statuses.push_back(*opened.status);
      if (statuses.back() != RequestStatus::Success) return statuses;
      statuses.push_back(*Read(*services, opened.game).first);
      if (statuses.back() != RequestStatus::Success) return statuses;
      statuses.push_back(*Commit(*services, opened.game, "committed"));
      return statuses;
    };
    const std::vector<RequestStatus> failed = outcome();
    EXPECT_EQ(failed.back(), RequestStatus::NetworkError) << static_cast<int>(kind);
    // The enumerator's value is the position of the request in the sequence. A failing Read has
    // value 1, so the list holds the successful open and the failed read, which makes 2 entries.
    EXPECT_EQ(failed.size(), static_cast<std::size_t>(kind) + 1);
    EXPECT_EQ(services->SaveText("Tutorial3"), "stored") << "a failed request wrote";
    // The same client runs the whole sequence again. All three requests must succeed now, which
    // shows that the injected failure was used up by the first run.
    const std::vector<RequestStatus> next = outcome();
    EXPECT_EQ(next, std::vector<RequestStatus>(3, RequestStatus::Success));
    EXPECT_EQ(services->SaveText("Tutorial3"), "committed");
  }
}

TEST_F(GameServicesTest, ACommitIsOnDiskBeforeItsCompletionAndSurvivesReopening) {
  auto services = SignedInDevice();
  const Opened opened = OpenSaved(*services, "Tutorial3");
  bool completed = false;
  services->CommitUpdate(opened.game, {}, AsBytes("durable"),
                         [&completed](RequestStatus, const SavedGameMetadata&) { completed = true; });
  {
    // Another process reading the file before the completion arrives.
    auto other = GameServices::Open(StorePath(), nullptr);
    EXPECT_EQ(other->SaveText("Tutorial3"), "durable");
  }
  // No frame has run since the commit, so the text read by the other client can't have been
  // written by the delivery.
  EXPECT_FALSE(completed);
  // Destroys the client while its completion is still waiting. The save must not depend on that
  // callback ever being delivered.
  services.reset();
  auto restarted = GameServices::Open(StorePath(), nullptr);
  EXPECT_EQ(restarted->SaveText("Tutorial3"), "durable");
}

TEST_F(GameServicesTest, TwoDevicesOnOneAccountSeeEachOthersWrites) {
  // Both clients use the same store path. Each has its own sign-in and its own waiting callbacks,
  // and they meet only in the account file.
  auto phone = SignedInDevice();
  auto tablet = SignedInDevice();
  EXPECT_EQ(Commit(*phone, OpenSaved(*phone, "Tutorial3").game, "from phone"), RequestStatus::Success);
  const Opened onTablet = OpenSaved(*tablet, "Tutorial3");
  EXPECT_EQ(Read(*tablet, onTablet.game).second, "from phone");
  EXPECT_EQ(onTablet.game.metadata.version, 1u);
  EXPECT_EQ(Commit(*tablet, onTablet.game, "from tablet"), RequestStatus::Success);
  // The phone runs no frames and opens nothing after the tablet's commit, so it can't be answering
  // from a copy of its own earlier write.
  EXPECT_EQ(phone->SaveText("Tutorial3"), "from tablet");

  phone->ReportProgress("band1", 100.0, nullptr);
  tablet->ReportProgress("band2", 100.0, nullptr);
  // The tablet has unlocked band2 already, so this report must not list it a second time.
  phone->ReportProgress("band2", 100.0, nullptr);
  tablet->ReportScore(30, "skill", nullptr);
  EXPECT_EQ(phone->UnlockedAchievements(), "band1,band2");
  EXPECT_EQ(phone->LastLeaderboardScore(), 30);
}

TEST_F(GameServicesTest, AchievementsKeepReportOrderAndTheLeaderboardItsLastScore) {
  auto services = SignedInDevice();
  std::vector<bool> reports;
  auto record = [&reports](bool ok) { reports.push_back(ok); };
  services->ReportProgress("band3", 100.0, record);
  services->ReportProgress("band1", 100.0, record);
  services->ReportProgress("band3", 100.0, record);  // already unlocked: keeps its place
  services->ReportProgress("band2", 50.0, record);   // partial progress unlocks nothing
  services->IncrementAchievement("steps", 2, record);
  services->IncrementAchievement("steps", 3, record);
  services->IncrementAchievement("steps", 0, record);  // steps must be positive
  services->ReportScore(20, "skill", record);
  services->ReportScore(10, "skill", record);  // the last one counts, not the best
  services->ReportScore(7, "other", record);
  RunFrames(*services, GameServices::kDefaultLatency);

  // Results come in the order of the requests. The seventh, the increment by 0, is the only one
  // refused.
  EXPECT_EQ(reports, (std::vector<bool>{true, true, true, true, true, true, false, true, true, true}));
  EXPECT_EQ(services->UnlockedAchievements(), "band3,band1");
  EXPECT_TRUE(services->AchievementUnlocked("band1"));
  EXPECT_FALSE(services->AchievementUnlocked("band2"));
  EXPECT_FALSE(services->AchievementUnlocked("steps"));
  EXPECT_EQ(services->LastLeaderboardScore(), 7);

  const std::vector<AchievementRecord> list = services->AchievementList();
  // Partial progress leaves no record, so band2 is missing here, while steps is listed although it
  // is still locked. Its count is the sum of the accepted increments, 2 + 3 = 5.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].id, "band3");
  EXPECT_EQ(list[1].id, "band1");
  EXPECT_EQ(list[2].id, "steps");
  EXPECT_FALSE(list[2].unlocked);
  EXPECT_EQ(list[2].steps, 5);
  const std::vector<LeaderboardRecord> boards = services->LeaderboardList();
  ASSERT_EQ(boards.size(), 2u);
  // The skill board was reported first but stands second, so the list is not in order of first
  // report. Its score is the later 10 and not the higher 20.
  EXPECT_EQ(boards[1].leaderboardId, "skill");
  EXPECT_EQ(boards[1].score, 10);
}

TEST_F(GameServicesTest, ScreenRequestsAreRecordedForTheFrontEnd) {
  auto services = SignedInDevice();
  EXPECT_EQ(services->ShownScreen(), ServicesScreen::None);
  services->ShowLeaderboardUI();
  services->ShowAchievementsUI();
  // The later request takes the place of the leaderboard without a CloseScreen in between. The
  // counters below still keep both kinds of request.
  EXPECT_EQ(services->ShownScreen(), ServicesScreen::Achievements);
  services->ShowAchievementsUI();
  EXPECT_EQ(services->ScreenRequests(ServicesScreen::Achievements), 2);
  EXPECT_EQ(services->ScreenRequests(ServicesScreen::Leaderboard), 1);
  services->CloseScreen();
  EXPECT_EQ(services->ShownScreen(), ServicesScreen::None);
}

TEST_F(GameServicesTest, DroppedCallbacksNeverRunButWhatTheyWroteStays) {
  auto services = SignedInDevice();
  const Opened opened = OpenSaved(*services, "Tutorial3");
  services->InjectConflict("Other", "a", "b");
  int calls = 0;
  // The first callback due unloads the scene: the rest of that frame's deliveries stop too.
  services->ReportScore(1, "skill", [&](bool) { services->DropPending(); });
  services->CommitUpdate(opened.game, {}, AsBytes("kept"),
                         [&calls](RequestStatus, const SavedGameMetadata&) { ++calls; });
  services->OpenWithManualConflictResolution(
      "Other", [&calls](const ConflictResolver&, const SavedGameVersion&, const SavedGameVersion&) { ++calls; },
      [&calls](RequestStatus, const SavedGame&) { ++calls; });
  services->ReportScore(3, "skill", [&calls](bool) { ++calls; });
  RunFrames(*services, 10);
  // The commit, the conflict, the open's completion and the second score would each raise the
  // count, so 0 means that none of them got through.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(services->PendingCallbacks(), 0u);
  EXPECT_EQ(services->SaveText("Tutorial3"), "kept");
  // The score 3 was recorded when it was reported. Dropping its callback took away only the
  // notification.
  EXPECT_EQ(services->LastLeaderboardScore(), 3);
}

TEST(GameServicesActiveTest, AnUnboundClientServesFromMemory) {
  GameServices& builtIn = GameServices::Active();
  EXPECT_TRUE(builtIn.PutSave("x", "in memory"));
  EXPECT_EQ(builtIn.SaveText("x"), "in memory");
  // Each in-memory store is separate, so the save "x" of the built-in client must not show up in
  // this one.
  GameServices other(CloudAccountStore::InMemory());
  GameServices::Bind(&other);
  EXPECT_EQ(&GameServices::Active(), &other);
  EXPECT_EQ(GameServices::Active().SaveText("x"), "");
  // Active hands out the bound object itself and not a copy, so the binding has to end before
  // other goes out of scope.
  GameServices::Bind(nullptr);
  EXPECT_EQ(&GameServices::Active(), &builtIn);
}

}  // namespace
}  // namespace hs
