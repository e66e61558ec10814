#pragma once

#include "base/GameNamespace.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/Log.h"
#include "platform/services/cloud/GameServices.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Prefs.h"
#include "profile/CloudVariables.h"
#include "profile/ProfileLog.h"

namespace hs::game::test {

// The cloud copy's static fields, saved and put back (a device of its own, a fresh program).
struct CloudCopy {
  int highscore = 0;
  std::vector<int> importantValues{0, 0, 0};
  std::string standard = "0", equiped = "0", nitro = "0";

  static CloudCopy Save() {
    return {CloudVariables::Highscore, CloudVariables::ImportantValues, CloudVariables::StandardUnlockedItems,
            CloudVariables::EquipedItem, CloudVariables::NitroValue};
  }
  void Restore() const {
    CloudVariables::Highscore = highscore;
    CloudVariables::ImportantValues = importantValues;
    CloudVariables::StandardUnlockedItems = standard;
    CloudVariables::EquipedItem = equiped;
    CloudVariables::NitroValue = nitro;
  }
};

// One device: its own preference store and its own game-services client on the shared account.
struct Device {
  std::unique_ptr<hs::PreferenceStore> prefs = hs::PreferenceStore::InMemory();
  std::unique_ptr<hs::GameServices> services;

  void Use() {
    hs::Prefs::Bind(prefs.get());
    hs::GameServices::Bind(services.get());
  }
};

// Delivers the game-services callbacks until none is left (each may start another request).
inline void Pump(hs::GameServices& services) {
  for (int frame = 0; frame < 200 && services.PendingCallbacks() > 0; ++frame) services.DeliverDue();
}

// A profile text exactly as the game writes it.
inline std::string ProfileText(int level, int money = 0, int skill = 0, const std::string& items = "0",
                               const std::string& equiped = "0", const std::string& nitro = "0") {
  return "{\"myKey\":[\"" + std::to_string(level) + "\",\"" + std::to_string(money) + "\",\"" + std::to_string(skill) +
         "\"],\"standardKey\":\"" + items + "\",\"equipedKey\":\"" + equiped + "\",\"nitro\":\"" + nitro + "\"}";
}

// A fresh program on one device: a new account in a directory of its own, the cloud copy at its
// initial values, an empty log, and the device bound as the game's store and client.
class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("hs_profile_" + std::string(info->test_suite_name()) + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    CloudCopy{}.Restore();
    hs::Log::SetEcho(false);
    hs::Log::Clear();
    ProfileLog::Reset();
    device_ = NewDevice();
    device_.Use();
  }
  void TearDown() override {
    hs::Prefs::Bind(nullptr);
    hs::GameServices::Bind(nullptr);
    hs::Log::SetEcho(true);
    std::filesystem::remove_all(dir_);
  }

  // A device on the named account (in this test's directory): a second device on the same
  // account sees what the first wrote.
  Device NewDevice(const std::string& account = "account") {
    std::filesystem::create_directories(dir_ / account);
    Device device;
    device.services = hs::GameServices::Open(hs::GameServices::AccountStorePath((dir_ / account).string()), nullptr);
    return device;
  }
  hs::GameServices& services() { return *device_.services; }
  void Pump() { game::test::Pump(services()); }
  std::string CloudText(const std::string& name) { return services().SaveText(name); }

  std::filesystem::path dir_;
  Device device_;
};

}  // namespace hs::game::test
