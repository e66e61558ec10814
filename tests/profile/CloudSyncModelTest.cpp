#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "base/Constants.h"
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

const std::string kSave = "Tutorial3";

std::optional<int> Level(const std::string& text) {
  const std::optional<JsonUtil::Profile> profile = JsonUtil::ReadProfile(text);
  if (!profile) return std::nullopt;
  return JsonUtil::LevelNumber(*profile);
}

// The three copies of the profile on the device in use, and its first-merge flag.
struct State {
  std::string cloud, local, copy;
  bool firstTime = false;
};

State Now(Device& device) {
  return {device.services->SaveText(kSave), Prefs::GetString(kSave), JsonUtil::CollectionToJsonString(),
          Prefs::GetInt("IsFirstTime") == 1};
}

struct Outcome {
  std::string cloud, local, copy;
  bool raised = false;
};

// The merge rules, written independently of the client: what a completed cloud load leaves.
// own: the cloud text is one this device read or sent, so a local copy at least as far on wins,
// on the device's first merge too.
Outcome AfterCloudLoad(const State& s, bool own) {
  const std::optional<int> cloud = Level(s.cloud), local = Level(s.local);
  if (!cloud) return {s.cloud, s.local, local ? s.local : s.copy, false};
  if (!local) return {s.cloud, s.cloud, s.cloud, true};
  if (own && *local >= *cloud) return {s.local, s.local, s.local, false};
  if (s.firstTime) return {s.cloud, *local < *cloud ? s.cloud : s.local, s.cloud, true};
  if (*local > *cloud) return {s.local, s.local, s.local, false};
  return {s.cloud, s.local, s.cloud, true};
}

// A conflict keeps the higher level, a tie the second version, an absent version never.
std::string Kept(const std::string& first, const std::string& second) {
  const std::optional<int> a = Level(first), b = Level(second);
  if (!a) return second;
  return !b || *a > *b ? first : second;
}

// Two devices on one account, played, saved, loaded and restarted in random order. After every
// step the device's cloud copy, local copy and the cloud are what the rules allow.
class CloudSyncModel : public test::ProfileTest {
 protected:
  struct Phone {
    Device device;
    std::unique_ptr<PlayGames> client;
    CloudCopy copy;
    bool signInAllowed = true;
    // The text this device last read from (or confirmed in) the cloud, and the last four it sent.
    std::optional<std::string> synced;
    std::deque<std::string> sent;
  };

  void Use(int index) {
    if (active_ >= 0) phones_[active_].copy = CloudCopy::Save();
    active_ = index;
    phones_[index].device.Use();
    phones_[index].copy.Restore();
  }
  Phone& phone() { return phones_[active_]; }
  GameServices& cloud() { return *phone().device.services; }
  int Random(int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng_); }
  std::string RandomVersion() { return Random(4) == 0 ? "" : ProfileText(1 + Random(6), Random(1000)); }

  bool Own(const std::string& cloud) const {
    const Phone& p = phones_[active_];
    return p.synced == cloud || std::find(p.sent.begin(), p.sent.end(), cloud) != p.sent.end();
  }
  // What a completed cloud load leaves, and the texts the device remembers after it.
  Outcome CloudLoad(const State& s) {
    const Outcome outcome = AfterCloudLoad(s, Own(s.cloud));
    phone().synced = s.cloud;
    if (outcome.cloud != s.cloud) Sent(outcome.cloud);
    return outcome;
  }
  // A commit that succeeded.
  void Sent(const std::string& text) {
    phone().synced = text;
    phone().sent.push_back(text);
    if (phone().sent.size() > 4) phone().sent.pop_front();
  }

  void Check(const Outcome& expected, std::uint64_t loadsBefore) {
    const State now = Now(phone().device);
    EXPECT_EQ(now.copy, expected.copy);
    EXPECT_EQ(now.local, expected.local);
    EXPECT_EQ(now.cloud, expected.cloud);
    EXPECT_EQ(PlayGames::OnDataLoad.raiseCount() - loadsBefore, expected.raised ? 1u : 0u);
  }

  // A fresh start of the program: the cloud copy at its initial values, then the scene's client.
  void Restart() {
    phone().client.reset();
    CloudCopy{}.Restore();
    phone().client = std::make_unique<PlayGames>();
    phone().client->Awake();
    phone().client->Start();
    const State s = Now(phone().device);
    const std::uint64_t loads = PlayGames::OnDataLoad.raiseCount();
    test::Pump(cloud());
    Check(phone().signInAllowed ? CloudLoad(s) : Outcome{s.cloud, s.local, s.copy, false}, loads);
  }

  // A delivery: the keeper moves the level on and asks for a save.
  void Play() {
    CloudVariables::ImportantValues[Constants::level] += 1;
    CloudVariables::ImportantValues[Constants::earnedAmount] = Random(1000);
    const State s = Now(phone().device);
    const bool toCloud = phone().client->isCloudDataLoaded && cloud().IsAuthenticated();
    const std::uint64_t loads = PlayGames::OnDataLoad.raiseCount();
    phone().client->SaveData();
    test::Pump(cloud());
    Check({toCloud ? s.copy : s.cloud, s.copy, s.copy, false}, loads);
    if (toCloud) Sent(s.copy);
  }

  void Load(bool withConflict) {
    State s = Now(phone().device);
    const bool signedIn = cloud().IsAuthenticated();
    if (withConflict && signedIn) {
      const std::string first = RandomVersion(), second = RandomVersion();
      cloud().InjectConflict(kSave, first, second);
      s.cloud = Kept(first, second);
    }
    const std::uint64_t loads = PlayGames::OnDataLoad.raiseCount();
    phone().client->LoadData();
    test::Pump(cloud());
    Check(signedIn ? CloudLoad(s) : Outcome{s.cloud, s.local, Level(s.local) ? s.local : s.copy, false}, loads);
  }

  void ToggleSignIn() {
    phone().signInAllowed = !phone().signInAllowed;
    cloud().SetSignInSucceeds(phone().signInAllowed);
  }

  std::mt19937 rng_;
  std::array<Phone, 2> phones_;
  int active_ = -1;
};

TEST_F(CloudSyncModel, RandomSequencesOnTwoDevicesFollowTheRules) {
  constexpr int kSequences = 25;
  constexpr int kSteps = 50;
  for (int seed = 1; seed <= kSequences; ++seed) {
    rng_.seed(seed);
    active_ = -1;
    for (int i = 0; i < 2; ++i) phones_[i] = Phone{NewDevice("seed" + std::to_string(seed)), nullptr, {}, true};
    for (int i = 0; i < 2; ++i) {
      Use(i);
      cloud().SetSignInSucceeds(true);
      Restart();
    }
    std::string steps;
    for (int step = 0; step < kSteps && !HasFailure(); ++step) {
      Use(Random(2));
      const int op = Random(10);
      steps += std::to_string(active_) + ":" + std::to_string(op) + " ";
      SCOPED_TRACE("seed " + std::to_string(seed) + ", steps " + steps);
      if (op < 4)
        Play();
      else if (op < 6)
        Load(false);
      else if (op < 8)
        Load(true);
      else if (op < 9)
        Restart();
      else
        ToggleSignIn();
    }
    ASSERT_FALSE(HasFailure());
  }
}

}  // namespace
}  // namespace hs::game
