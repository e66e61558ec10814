#include <climits>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/BikeShopManagerEvents.h"
#include "base/ComponentsControllerEvents.h"
#include "base/Constants.h"
#include "base/NitroCharges.h"
#include "base/PaintShopEvents.h"
#include "platform/ui/Button.h"
#include "profile/ItemList.h"
#include "profile/JsonUtil.h"
#include "profile/ManagerScript.h"
#include "profile/PlayGamesScript.h"
#include "profile/UIScript.h"
#include "scenes/highscore/HighScoreDemoScene.h"
#include "tests/missions/MissionCity.h"

namespace hs::game::test {
namespace {

// The game controller's nitro display raises this after every change of the count.
struct NitroDisplay : ComponentsControllerEvents {
  static void Changed() { OnNitroValueChanged.Raise(); }
};

// What a restart reads: the stored profile as of the last save.
struct Profile {
  int level = 0, amount = 0, skill = 0, nitro = 0;
  std::string items, equiped, highscore;
  bool operator==(const Profile&) const = default;
};

Profile Flushed() {
  const PreferenceStore& s = Prefs::Store();
  return {s.FlushedInt(Constants::levelNumKey),       s.FlushedInt(Constants::amountKey),
          s.FlushedInt(Constants::skillKey),          s.FlushedInt(Constants::nitroKey),
          s.FlushedString(Constants::standardKey),    s.FlushedString(Constants::equipedKey),
          s.FlushedString(PlayGamesScript::SAVE_NAME)};
}

Profile Live() {
  return {Prefs::GetInt(Constants::levelNumKey),       Prefs::GetInt(Constants::amountKey),
          Prefs::GetInt(Constants::skillKey),          Prefs::GetInt(Constants::nitroKey),
          Prefs::GetString(Constants::standardKey),    Prefs::GetString(Constants::equipedKey),
          Prefs::GetString(PlayGamesScript::SAVE_NAME)};
}

std::string Describe(const Profile& p) {
  return "level " + std::to_string(p.level) + ", amount " + std::to_string(p.amount) + ", skill " +
         std::to_string(p.skill) + ", nitro " + std::to_string(p.nitro) + ", items " + p.items + ", equiped " +
         p.equiped + ", high score " + p.highscore;
}

std::optional<int> CloudLevel(const std::string& text) {
  const std::optional<JsonUtil::Profile> profile = JsonUtil::ReadProfile(text);
  if (!profile) return std::nullopt;
  return JsonUtil::LevelNumber(*profile);
}

enum class Place { City, FreeRide, HighScore };

// The whole save path on one device, driven at random: purchases, used charges, paint, deliveries,
// scene changes (the mission city, a city without keeper, the high-score demo), restarts with and
// without a save of the store, failing cloud commits, sign-in and sign-out, and now and then a
// damaged local copy, a damaged page of the store file, a second writer on it. After every restart no value the last
// save had stored has gone back, and the cloud never falls behind what it held or gets ahead of the stored level.
class SaveModelTest : public MissionCity {
 protected:
  void SetUp() override {
    MissionCity::SetUp();
    // In memory-backed storage where there is some: every save of the store syncs the file.
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    storePath_ = (base / ("hs_save_model_" + std::to_string(getpid()) + ".db")).string();
    RemoveStore();
    OpenStore();
    SceneManager::Register("FreeRide", [](Scene& scene) { scene.CreateGameObject("Canvas")->AddComponent<Canvas>(); });
    SceneManager::Register("HighScore", scenes::HighScoreDemoScene::Build);
    SceneManager::Register("Blank", [](Scene&) {});
  }
  void TearDown() override {
    MissionCity::TearDown();
    prefs.reset();
    RemoveStore();
  }

  // The store's file with its side files and its last good copy.
  void RemoveStore() {
    for (const char* suffix : {"", "-wal", "-shm", ".good"}) std::filesystem::remove(storePath_ + suffix);
  }

  // `damaged`: one bit of the closed file flips first, anywhere; the store then restores what
  // the last save kept (and says so), or the flip touched nothing it reads.
  void OpenStore(bool damaged = false) {
    Prefs::Bind(nullptr);
    prefs.reset();
    if (damaged) FlipABit();
    std::string notice;
    prefs = PreferenceStore::Open(storePath_, &notice);
    if (!damaged) {
      ASSERT_EQ(notice, "");
    }
    Prefs::Bind(prefs.get());
  }

  // Flips a bit of a byte that holds something (most of a small store's pages are empty).
  void FlipABit() {
    std::string bytes;
    {
      std::ifstream in(storePath_, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::size_t> used;
    for (std::size_t i = 0; i < bytes.size(); ++i)
      if (bytes[i] != 0) used.push_back(i);
    if (used.empty()) return;
    bytes[used[Random(static_cast<int>(used.size()))]] ^= static_cast<char>(1 << Random(8));
    std::ofstream(storePath_, std::ios::binary | std::ios::trunc) << bytes;
  }

  // Another writer on the same file saves a value of its own while this game runs.
  void SecondWriter() {
    auto other = PreferenceStore::Open(storePath_, nullptr);
    other->SetInt("otherWriter", Random(1000));
    ASSERT_TRUE(other->Save());
  }

  int Random(int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng_); }

  void Enter(Place place) {
    place_ = place;
    if (place == Place::City) {
      Load();
    } else {
      SceneManager::LoadScene(place == Place::FreeRide ? "FreeRide" : "HighScore");
      Frames(1);
    }
  }

  // The program ends (after a save of the store or not) and starts again in a scene.
  void Restart(bool save, Place next, bool check = true, bool damaged = false) {
    if (save) Prefs::Save();
    Profile seen = Flushed();
    const bool hadHighscore = prefs->FlushedHas(PlayGamesScript::SAVE_NAME);
    SceneManager::LoadScene("Blank");
    OpenStore(damaged);
    ResetStatics();
    Time::ResetAll();
    hs::Random::InitState(kSeed);
    CloudVariables::Highscore = 0;
    ManagerScript::Counter = 0;
    services->SetSignInSucceeds(false);
    services->SetSignInSucceeds(signedIn_);
    const int failuresBefore = services->FailuresLeft(CloudRequest::Commit);
    Enter(next);
    Frames(30);
    if (!check) return;
    // The high score exists once the demo has been visited.
    if (!hadHighscore) seen.highscore = Live().highscore;
    EXPECT_EQ(Describe(Live()), Describe(seen)) << "the live store went back after the restart";
    EXPECT_EQ(Describe(Flushed()), Describe(seen)) << "the saved store went back after the restart";
    const bool synced =
        signedIn_ && next == Place::City && failuresBefore == 0 && services->FailuresLeft(CloudRequest::Commit) == 0;
    if (synced) {
      // An empty cloud save is first written by the next reconciliation.
      keeper().CheckStoredAndCloudData();
      Frames(10);
      EXPECT_EQ(services->SaveText(PlayGames::SAVE_NAME), Prefs::GetString(PlayGames::SAVE_NAME))
          << "the cloud save does not hold the local copy";
    }
    if (next == Place::City) {
      EXPECT_EQ(CloudVariables::NitroValue, std::to_string(seen.nitro));
      EXPECT_EQ(CloudVariables::StandardUnlockedItems, seen.items);
      EXPECT_EQ(CloudVariables::EquipedItem, seen.equiped);
    }
  }

  void BuyNitro() {
    const int money = Prefs::GetInt(Constants::amountKey);
    if (money < Constants::nitroPrice || NitroCharges::Count() >= 5) return;
    Prefs::SetInt(Constants::amountKey, money - Constants::nitroPrice);
    CloudVariables::NitroValue = std::to_string(NitroCharges::Count() + 1);
    NitroCharges::Set(NitroCharges::Count() + 1);
    BikeShopManagerEvents::OnBikeShopDataUpdate.Raise();
  }

  void UseNitro() {
    if (!NitroCharges::Spend()) return;
    CloudVariables::NitroValue = NitroCharges::Text();
    NitroDisplay::Changed();
  }

  // Unlocks or equips a paint item as the paint shop does (on the stored list).
  void Paint() {
    const int item = 1 + Random(9);
    const std::string index = std::to_string(item);
    const int price = 500 * (item + 1);
    const std::string items = Prefs::GetString(Constants::standardKey);
    const bool unlocked = ItemList::Contains(items, item);
    if (!unlocked && Prefs::GetInt(Constants::amountKey) >= price) {
      Prefs::SetInt(Constants::amountKey, Prefs::GetInt(Constants::amountKey) - price);
      CloudVariables::StandardUnlockedItems = ItemList::Append(items, item);
      Prefs::SetString(Constants::standardKey, CloudVariables::StandardUnlockedItems);
      PaintShopEvents::OnPaintShopDataUpdate.Raise();
      return;
    }
    if (!unlocked) return;
    CloudVariables::EquipedItem = index;
    Prefs::SetString(Constants::equipedKey, index);
    PaintShopEvents::OnPaintShopDataUpdate.Raise();
  }

  void Deliver() {
    // Rich enough to shop now and then.
    Prefs::SetInt(Constants::amountKey, Prefs::GetInt(Constants::amountKey) + 700);
    const int route = PickUp();
    Touch(built.endPoints[route], player);
    keeper().StartMission();
  }

  void PlayHighScore() {
    const int points = Random(6);
    for (int i = 0; i < points; ++i) UIScript::Instance()->GetPoint();
    UIScript::Instance()->Restart();
  }

  // One random step; returns what it did, for the trace.
  std::string Step() {
    const int op = Random(20);
    if (op < 3 && place_ == Place::City) {
      Deliver();
      return "deliver";
    }
    if (op < 5 && place_ != Place::HighScore) {
      BuyNitro();
      return "buy";
    }
    if (op < 8 && place_ != Place::HighScore) {
      UseNitro();
      return "nitro";
    }
    if (op < 10 && place_ != Place::HighScore) {
      Paint();
      return "paint";
    }
    if (op < 10) {
      PlayHighScore();
      return "points";
    }
    if (op < 12) {
      const Place next = static_cast<Place>(Random(3));
      Enter(next);
      return "scene " + std::to_string(static_cast<int>(next));
    }
    if (op < 15) {
      const bool save = Random(2) == 0;
      if (Random(5) == 0) {
        // The local copy is damaged on disk.
        Prefs::SetString(PlayGames::SAVE_NAME, "{\"myKey\":[\"9");
        Prefs::Save();
      }
      const bool damaged = Random(4) == 0;
      Restart(save, Random(3) == 0 ? static_cast<Place>(Random(3)) : Place::City, true, damaged);
      return std::string(save ? "restart" : "kill") + (damaged ? " with a damaged page" : "");
    }
    if (op < 16) {
      services->FailNext(CloudRequest::Commit);
      return "fail commit";
    }
    if (op < 17) {
      SecondWriter();
      return "second writer";
    }
    signedIn_ = !signedIn_;
    services->SetSignInSucceeds(signedIn_);
    return signedIn_ ? "sign in" : "sign out";
  }

  // The cloud never goes back and is never ahead of what the store saved.
  void CheckCloud() {
    const std::optional<int> level = CloudLevel(services->SaveText(PlayGames::SAVE_NAME));
    if (!level) return;
    EXPECT_GE(*level, cloudLevel_) << "the cloud save went back";
    EXPECT_LE(*level, Prefs::Store().FlushedInt(Constants::levelNumKey)) << "the cloud is ahead of the store";
    cloudLevel_ = *level;
  }

  std::string storePath_;
  std::mt19937 rng_;
  Place place_ = Place::City;
  bool signedIn_ = false;
  int cloudLevel_ = 0;
};

TEST_F(SaveModelTest, NoStoredValueGoesBackOverRandomPlay) {
  constexpr int kSequences = 6;
  constexpr int kSteps = 60;
  for (int seed = 1; seed <= kSequences && !HasFailure(); ++seed) {
    rng_.seed(seed);
    RemoveStore();
    services->PutSave(PlayGames::SAVE_NAME, "");
    services->PutSave(PlayGamesScript::SAVE_NAME, "");
    cloudLevel_ = 0;
    signedIn_ = seed % 2 == 0;
    Restart(false, Place::City, false);
    std::string trace;
    for (int step = 0; step < kSteps && !HasFailure(); ++step) {
      trace += Step() + "; ";
      Frames(Random(12));
      CheckCloud();
    }
    if (HasFailure()) ADD_FAILURE() << "seed " << seed << ": " << trace;
  }
}

}  // namespace
}  // namespace hs::game::test
