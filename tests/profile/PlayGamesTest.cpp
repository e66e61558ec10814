/*
 * Runs the cloud-save client PlayGames through sign-in, load, merge, conflict, failure and save
 * against game services kept in the test's own directory. Most tests first set the stored state
 * with Prepare, then StartClient creates the client and pumps until no callback is left. Outcomes
 * are read in three places: the static CloudVariables, the local Prefs entry and the account's
 * saved game. The first two are reached through process-wide state, so a device must be bound and
 * the cloud copy reset before a client starts.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/Log.h"
#include "platform/services/cloud/GameServices.h"
#include "platform/store/Prefs.h"
#include "profile/CloudVariables.h"
#include "profile/JsonUtil.h"
#include "profile/PlayGames.h"
#include "tests/profile/ProfileTestSupport.h"

namespace hs::game {
namespace {

using test::CloudCopy;
using test::Device;
using test::ProfileText;

// One name serves both as the Prefs key and as the saved game's name in the cloud.
const std::string kSave = "Tutorial3";

std::string CopyText() { return JsonUtil::CollectionToJsonString(); }

// The event is static and the fixture does not reset its count, so tests compare the count before
// and after instead of expecting a fixed value.
std::uint64_t DataLoads() { return PlayGames::OnDataLoad.raiseCount(); }

// Creation and scene start of the city's client, then every callback it leads to.
std::unique_ptr<PlayGames> StartClient(Device& device) {
  auto client = std::make_unique<PlayGames>();
  client->Awake();
  client->Start();
  // Sign-in, open, read and commit are answered by callbacks, so the merge has not finished when
  // Start returns.
  test::Pump(*device.services);
  return client;
}

// The stored state a device starts from; "IsFirstTime" absent when not given.
void Prepare(Device& device, const std::string& local, const std::string& cloud, std::optional<int> isFirstTime) {
  // Binding comes first because the Prefs calls below write to whichever store is bound.
  device.Use();
  // Puts the level, money and skill back to 0, so values left by an earlier row cannot pass for a
  // load by this one.
  CloudCopy{}.Restore();
  Prefs::SetString(kSave, local);
  // An absent key is a case of its own: the merge rows expect different results for absent and for
  // 0.
  if (isFirstTime) Prefs::SetInt("IsFirstTime", *isFirstTime);
  if (!cloud.empty()) device.services->PutSave(kSave, cloud);
  // The never-signed-in test skips Prepare and so runs without this.
  device.services->SetSignInSucceeds(true);
}

using PlayGamesTest = test::ProfileTest;

TEST_F(PlayGamesTest, NeverSignedInCreatesTheKeysAndSavesLocallyOnly) {
  auto client = StartClient(device_);
  EXPECT_TRUE(Prefs::HasKey(kSave));
  // The fallback "absent" tells a key that holds an empty text from a key that is missing.
  EXPECT_EQ(Prefs::GetString(kSave, "absent"), "");
  EXPECT_EQ(Prefs::GetInt("IsFirstTime"), 1);
  EXPECT_FALSE(client->isCloudDataLoaded);

  // The order is level, money, skill, the same as the arguments of ProfileText.
  CloudVariables::ImportantValues = {2, 10, 10};
  client->SaveData();
  Pump();
  EXPECT_EQ(Prefs::GetString(kSave), ProfileText(2, 10, 10));
  EXPECT_EQ(CloudText(kSave), "");
  // The local copy is durable at once, not only when something else saves the store.
  EXPECT_EQ(Prefs::Store().FlushedString(kSave), ProfileText(2, 10, 10));
}

TEST_F(PlayGamesTest, EmptySavedGameLoadsTheLocalCopyAndTheNextSaveWritesTheCloud) {
  Prepare(device_, ProfileText(3, 30), "", std::nullopt);
  const std::uint64_t loads = DataLoads();
  auto client = StartClient(device_);
  EXPECT_TRUE(client->isCloudDataLoaded);
  // With nothing in the cloud the local copy is used and the load event is not raised, although
  // the client counts as loaded.
  EXPECT_EQ(DataLoads(), loads);
  EXPECT_EQ(CopyText(), ProfileText(3, 30));

  CloudVariables::ImportantValues[0] = 4;
  client->SaveData();
  Pump();
  EXPECT_EQ(CloudText(kSave), ProfileText(4, 30));
  EXPECT_EQ(Prefs::GetString(kSave), ProfileText(4, 30));
}

// Each row: what the device holds before its client starts signed in, and what the cloud copy,
// the local copy, the cloud and "IsFirstTime" hold afterwards.
TEST_F(PlayGamesTest, MergeRules) {
  struct Row {
    const char* name;
    // No value means that the key is missing when the client starts.
    std::optional<int> isFirstTime;
    std::string local, cloud;
    std::string copy, localAfter, cloudAfter;
    // True expects exactly one load event, false expects none.
    bool raised;
    int isFirstTimeAfter;
  };
  const std::string l1 = ProfileText(1), l3 = ProfileText(3, 30), l4 = ProfileText(4, 40), l5 = ProfileText(5, 50),
                    l7 = ProfileText(7, 70), l9 = ProfileText(9, 90), l20 = ProfileText(20, 500);
  // Both are level 7 and differ only in money, so the equal row shows which side was taken.
  const std::string l7a = ProfileText(7, 1), l7b = ProfileText(7, 2);
  // The level decides, but a first merge takes the cloud even when it is behind: local 9 against
  // cloud 7 leaves 7 in the copy, while the stored local text stays at 9. In a later merge the
  // same pair keeps 9 and writes it to the cloud. On equal levels the cloud's 7 with money 2 is
  // taken and neither store is rewritten.
  const Row rows[] = {
      {"first merge, cloud ahead", std::nullopt, l1, l20, l20, l20, l20, true, 0},
      {"first merge, local ahead", std::nullopt, l9, l7, l7, l9, l7, true, 0},
      {"later merge, local ahead", 0, l9, l7, l9, l9, l9, false, 0},
      {"later merge, local behind", 0, l5, l7, l7, l5, l7, true, 0},
      {"later merge, equal", 0, l7a, l7b, l7b, l7a, l7b, true, 0},
      {"empty local copy", std::nullopt, "", l4, l4, l4, l4, true, 1},
      {"unreadable cloud", 0, l3, "{\"myKey\":[\"3\"", l3, l3, "{\"myKey\":[\"3\"", false, 0},
      {"unreadable local copy", 0, "{\"myKey\":[]}", l4, l4, l4, l4, true, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The row's name becomes the account directory, so no row sees a save written by another.
    Device device = NewDevice(row.name);
    Prepare(device, row.local, row.cloud, row.isFirstTime);
    const std::uint64_t loads = DataLoads();
    auto client = StartClient(device);
    EXPECT_TRUE(client->isCloudDataLoaded);
    EXPECT_EQ(CopyText(), row.copy);
    EXPECT_EQ(Prefs::GetString(kSave), row.localAfter);
    EXPECT_EQ(device.services->SaveText(kSave), row.cloudAfter);
    EXPECT_EQ(DataLoads() - loads, row.raised ? 1u : 0u);
    EXPECT_EQ(Prefs::GetInt("IsFirstTime"), row.isFirstTimeAfter);
  }
}

TEST_F(PlayGamesTest, ConflictKeepsTheHigherLevelAndOnATieTheSecond) {
  struct Row {
    const char* name;
    std::string first, second;
    bool keepsFirst;
  };
  // An absent or unreadable side loses to a readable one. Otherwise levels are compared: 6 against
  // 5 keeps the 6, and 5 against 5 keeps the second, recognisable by its money of 2.
  const Row rows[] = {
      {"first absent", "", ProfileText(3), false},
      {"second absent", ProfileText(3), "", true},
      {"first unreadable", "garbage", ProfileText(2), false},
      {"first higher", ProfileText(6), ProfileText(5), true},
      {"second higher", ProfileText(5), ProfileText(6), false},
      {"tie", ProfileText(5, 1), ProfileText(5, 2), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Device device = NewDevice(row.name);
    // The plain save is level 1, which no row uses, so a result of 1 would mean the conflict was
    // never resolved.
    Prepare(device, "", ProfileText(1), 0);
    // The conflict has to be in place before the client starts, because the start-up load is what
    // meets it.
    device.services->InjectConflict(kSave, row.first, row.second);
    auto client = StartClient(device);
    const std::string& kept = row.keepsFirst ? row.first : row.second;
    EXPECT_EQ(device.services->SaveText(kSave), kept);
    EXPECT_EQ(CopyText(), kept);
  }
}

// A failed open uses the local copy, a failed read changes nothing; until a read succeeds every
// save goes to the local copy only. A failed commit is not retried: the next save writes.
TEST_F(PlayGamesTest, FailedRequestsFallBackToTheLocalCopy) {
  struct Row {
    hs::CloudRequest request;
    std::string local, copy;
    bool loaded;
  };
  const std::string cloud = ProfileText(7, 70);
  // The first two rows keep local level 3 although the cloud has 7, since the cloud was never
  // read. The commit row needs a local level above 7, because only then does the merge write to
  // the cloud and have a commit that can fail.
  const Row rows[] = {
      {hs::CloudRequest::Open, ProfileText(3, 30), ProfileText(3, 30), false},
      {hs::CloudRequest::Read, ProfileText(3, 30), ProfileText(3, 30), false},
      {hs::CloudRequest::Commit, ProfileText(9, 90), ProfileText(9, 90), true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.request));
    Device device = NewDevice("fail" + std::to_string(static_cast<int>(row.request)));
    Prepare(device, row.local, cloud, 0);
    // Armed before the client exists, so the failure hits its start-up load or the write that
    // follows the merge.
    device.services->FailNext(row.request);
    auto client = StartClient(device);
    EXPECT_EQ(client->isCloudDataLoaded, row.loaded);
    EXPECT_EQ(CopyText(), row.copy);
    EXPECT_EQ(device.services->SaveText(kSave), cloud);
    EXPECT_EQ(Prefs::GetString(kSave), row.local);

    CloudVariables::ImportantValues[0] = 10;
    client->SaveData();
    test::Pump(*device.services);
    EXPECT_EQ(Prefs::GetString(kSave), CopyText());
    // After a failed open or read the cloud must keep its 7, as it was never compared with the
    // local copy. After a failed commit this save goes through.
    EXPECT_EQ(device.services->SaveText(kSave), row.loaded ? CopyText() : cloud);
  }
}

// A save asked for while a load's open is pending still writes, and the load still reads.
TEST_F(PlayGamesTest, EachOpenKeepsItsOwnDirection) {
  Prepare(device_, ProfileText(7), ProfileText(7), 0);
  auto client = StartClient(device_);
  ASSERT_TRUE(client->isCloudDataLoaded);

  CloudVariables::ImportantValues[0] = 8;
  client->SaveData();
  // There is no pump between the two calls, so the save's open is still unanswered when the load
  // changes isSaving to false.
  client->LoadData();
  EXPECT_FALSE(client->isSaving) << "the latest request's direction";
  Pump();
  // If the save's open followed isSaving at the time of its answer, it would read instead of write
  // and the cloud would stay at 7.
  EXPECT_EQ(CloudText(kSave), ProfileText(8));
  EXPECT_EQ(Prefs::GetString(kSave), ProfileText(8));
  EXPECT_EQ(CopyText(), ProfileText(8));
}

TEST_F(PlayGamesTest, NoCallbackReachesADestroyedClient) {
  // The levels differ so that a late callback would show: it would turn the 3 in the cloud copy
  // into 7.
  Prepare(device_, ProfileText(3), ProfileText(7), 0);
  auto client = std::make_unique<PlayGames>();
  client->Awake();
  client->Start();
  EXPECT_EQ(PlayGames::Instance().get(), client.get());
  // Destroyed while the requests made by Start are still waiting to be answered.
  client.reset();
  Pump();
  EXPECT_FALSE(PlayGames::Instance());
  EXPECT_EQ(CopyText(), ProfileText(3)) << "only the start-up's local load happened";
}

TEST_F(PlayGamesTest, ReportsAndScreensReachTheServices) {
  Prepare(device_, "", "", 0);
  auto client = StartClient(device_);
  PlayGames::UnlockAchievement("band1");
  PlayGames::IncrementAchievement("steps", 2);
  // The score is above 2147483647, so passing it through a 32-bit signed integer anywhere on the
  // way would change it.
  PlayGames::AddScoreToLeaderboard("board", 4000000000LL);
  client->DisplayAchivementsUI();
  client->DisplayLeaderBoardsUI();
  client->TestM();
  Pump();
  EXPECT_EQ(services().UnlockedAchievements(), "band1");
  EXPECT_EQ(services().LastLeaderboardScore(), 4000000000LL);
  EXPECT_EQ(services().ScreenRequests(hs::ServicesScreen::Achievements), 1);
  EXPECT_EQ(services().ScreenRequests(hs::ServicesScreen::Leaderboard), 1);
  EXPECT_NE(Log::Joined().find("Null Ref Testing"), std::string::npos);
}

}  // namespace
}  // namespace hs::game
