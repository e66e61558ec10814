/*
 * Plays and merges a high score on simulated devices, then reads back the local copy, the saved
 * game and the leaderboard. Prepare fills a device's stores and resets the static state, after
 * which Trio or StartClient starts the scripts and pumps the services so that pending results
 * arrive before the checks. The high score, the point counter and the preferences are static, so
 * Prepare must come before any script starts. The table tests take a new device for each row,
 * which keeps saves and reports of one row out of the next.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/services/cloud/GameServices.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "profile/CloudVariables.h"
#include "profile/JsonUtil.h"
#include "profile/ManagerScript.h"
#include "profile/PlayGames.h"
#include "profile/PlayGamesScript.h"
#include "profile/UIScript.h"
#include "tests/profile/ProfileTestSupport.h"

namespace hs::game {
namespace {

using test::CloudCopy;
using test::Device;
using test::ProfileText;

// One name serves both stores: it is the preferences key of the local copy and the name of the
// saved game in the cloud.
const std::string kSave = "Tutorial";

// The trio as its scene holds it, started in the scene's order: interface, client, counter.
struct Trio {
  // The texts are declared before `ui`, which holds raw pointers to them. Members are destroyed in
  // reverse order, so the texts outlive the script that points at them.
  std::unique_ptr<Text> points = std::make_unique<Text>();
  std::unique_ptr<Text> highscore = std::make_unique<Text>();
  std::unique_ptr<UIScript> ui = std::make_unique<UIScript>();
  std::unique_ptr<PlayGamesScript> client = std::make_unique<PlayGamesScript>();
  std::unique_ptr<ManagerScript> manager = std::make_unique<ManagerScript>();

  explicit Trio(Device& device) {
    ui->pointsTxt = points.get();
    ui->highscoreTxt = highscore.get();
    ui->Start();
    client->Start();
    manager->Start();
    // Pumped only after all three have started, so pending sign-in and load results arrive with
    // the whole trio in place.
    test::Pump(*device.services);
  }
};

std::unique_ptr<PlayGamesScript> StartClient(Device& device) {
  auto client = std::make_unique<PlayGamesScript>();
  client->Start();
  test::Pump(*device.services);
  return client;
}

// An empty text or an absent `isFirstTime` is not written at all, so the device looks as if that
// value had never been stored. `Use` comes first because the Prefs calls name no device and act on
// the one in use.
void Prepare(Device& device, const std::string& local, const std::string& cloud, std::optional<int> isFirstTime,
             bool signedIn = true) {
  device.Use();
  CloudCopy{}.Restore();
  ManagerScript::Counter = 0;
  if (!local.empty()) Prefs::SetString(kSave, local);
  if (isFirstTime) Prefs::SetInt("IsFirstTime", *isFirstTime);
  if (!cloud.empty()) device.services->PutSave(kSave, cloud);
  device.services->SetSignInSucceeds(signedIn);
}

void Points(Trio& trio, int n) {
  for (int i = 0; i < n; ++i) trio.ui->GetPoint();
}

using HighScoreTest = test::ProfileTest;

TEST_F(HighScoreTest, RestartReportsThePointsAndKeepsANewHighScore) {
  Prepare(device_, "2", "", 0);
  Trio trio(device_);
  ASSERT_EQ(CloudVariables::Highscore, 2);
  EXPECT_EQ(trio.highscore->text(), "2");

  // Three points beat the stored 2, so the restart reports 3, writes it to both stores and sets
  // the points back to 0.
  Points(trio, 3);
  EXPECT_EQ(trio.points->text(), "3");
  trio.ui->Restart();
  Pump();
  EXPECT_EQ(services().LastLeaderboardScore(), 3);
  EXPECT_EQ(CloudVariables::Highscore, 3);
  EXPECT_EQ(CloudText(kSave), "3");
  EXPECT_EQ(Prefs::GetString(kSave), "3");
  EXPECT_EQ(trio.points->text(), "0");
  EXPECT_EQ(trio.highscore->text(), "3");

  trio.ui->Restart();
  Pump();
  EXPECT_EQ(services().LastLeaderboardScore(), 0) << "no points are still reported";
  // Two points are reported to the leaderboard as they are, but they do not beat 3, so the high
  // score and the saved game stay.
  Points(trio, 2);
  trio.ui->Restart();
  Pump();
  EXPECT_EQ(services().LastLeaderboardScore(), 2);
  EXPECT_EQ(CloudVariables::Highscore, 3);
  EXPECT_EQ(CloudText(kSave), "3");
}

TEST_F(HighScoreTest, NeverSignedInKeepsTheHighScoreLocally) {
  // With nothing stored and no sign-in, starting alone must write "0" and set the flag to 1, which
  // marks the first merge as still to come.
  Prepare(device_, "", "", std::nullopt, false);
  Trio trio(device_);
  EXPECT_EQ(Prefs::GetString(kSave), "0");
  EXPECT_EQ(Prefs::GetInt("IsFirstTime"), 1);
  Points(trio, 3);
  trio.ui->Restart();
  Pump();
  EXPECT_EQ(Prefs::GetString(kSave), "3");
  EXPECT_EQ(CloudText(kSave), "");
  EXPECT_EQ(services().LastLeaderboardScore(), std::nullopt) << "nothing reaches a signed-out account";
}

// A cloud game of zero bytes holds "0". A high score never goes down on a merge: on the first
// merge as on later ones a higher local score wins, is reported and written to the cloud.
TEST_F(HighScoreTest, MergeRules) {
  struct Row {
    const char* name;
    std::optional<int> isFirstTime;
    std::string local, cloud;
    int highscore;
    std::string localAfter, cloudAfter;
    std::optional<std::int64_t> reported;
    int isFirstTimeAfter;
  };
  // In the first row the empty cloud counts as 0, so local 4 wins, is stored on both sides and
  // reported. When the cloud's 7 wins, a first merge also overwrites the local copy, while a later
  // merge leaves "5" there and raises only the score in memory. Equal scores write nothing, so 0
  // against an empty cloud leaves it empty. An unreadable cloud text is kept as it is, but an
  // unreadable local copy is replaced by the cloud's.
  const Row rows[] = {
      {"first merge, zero-byte cloud", std::nullopt, "4", "", 4, "4", "4", 4, 0},
      {"first merge, cloud ahead", std::nullopt, "2", "7", 7, "7", "7", std::nullopt, 0},
      {"later merge, local ahead", 0, "9", "7", 9, "9", "9", 9, 0},
      {"later merge, local behind", 0, "5", "7", 7, "5", "7", std::nullopt, 0},
      {"later merge, equal", 0, "7", "7", 7, "7", "7", std::nullopt, 0},
      {"later merge, zero-byte cloud", 0, "0", "", 0, "0", "", std::nullopt, 0},
      {"unreadable cloud", 0, "5", "five", 5, "5", "five", std::nullopt, 0},
      {"unreadable local copy", 0, "six", "6", 6, "6", "6", std::nullopt, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Device device = NewDevice(row.name);
    Prepare(device, row.local, row.cloud, row.isFirstTime);
    auto client = StartClient(device);
    EXPECT_TRUE(client->isCloudDataLoaded);
    EXPECT_EQ(CloudVariables::Highscore, row.highscore);
    EXPECT_EQ(Prefs::GetString(kSave), row.localAfter);
    EXPECT_EQ(device.services->SaveText(kSave), row.cloudAfter);
    EXPECT_EQ(device.services->LastLeaderboardScore(), row.reported);
    EXPECT_EQ(Prefs::GetInt("IsFirstTime"), row.isFirstTimeAfter);
  }
}

TEST_F(HighScoreTest, ConflictKeepsTheHigherScoreAndOnATieTheFirst) {
  struct Row {
    const char* name;
    std::string first, second;
    bool keepsFirst;
  };
  // "05" and "5" are the same score but different texts, so the tie row can tell which version was
  // kept.
  const Row rows[] = {
      {"first absent", "", "3", false}, {"second absent", "3", "", true},   {"first unreadable", "x", "2", false},
      {"first higher", "6", "5", true}, {"second higher", "5", "6", false}, {"tie", "05", "5", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Device device = NewDevice(row.name);
    // The local 0 is below every version that can be kept, so the merge after the conflict has no
    // reason to write over the kept text.
    Prepare(device, "0", "1", 0);
    device.services->InjectConflict(kSave, row.first, row.second);
    auto client = StartClient(device);
    const std::string& kept = row.keepsFirst ? row.first : row.second;
    EXPECT_EQ(device.services->SaveText(kSave), kept);
    EXPECT_EQ(CloudVariables::Highscore, *JsonUtil::ParseInt(kept));
  }
}

// Whichever client merges first on a device clears "IsFirstTime" for both.
TEST_F(HighScoreTest, BothClientsShareIsFirstTime) {
  // Both copies hold 1, so this merge moves no score; what it changes is the flag, which starts
  // out absent.
  Prepare(device_, "1", "1", std::nullopt);
  Prefs::SetString(PlayGames::SAVE_NAME, ProfileText(9));
  services().PutSave(PlayGames::SAVE_NAME, ProfileText(7));
  auto trio = StartClient(device_);
  ASSERT_EQ(Prefs::GetInt("IsFirstTime"), 0);

  // The count is shared by all PlayGames clients, so it is compared with its value before this one
  // starts. A first merge would take the cloud's level 7 into memory and raise OnDataLoad; neither
  // may happen here, as the flag is already cleared.
  const std::uint64_t loads = PlayGames::OnDataLoad.raiseCount();
  auto game = std::make_unique<PlayGames>();
  game->Awake();
  game->Start();
  Pump();
  EXPECT_EQ(CloudVariables::ImportantValues[0], 9) << "a later merge: the higher level wins";
  EXPECT_EQ(CloudText(PlayGames::SAVE_NAME), ProfileText(9));
  EXPECT_EQ(PlayGames::OnDataLoad.raiseCount(), loads);
}

}  // namespace
}  // namespace hs::game
