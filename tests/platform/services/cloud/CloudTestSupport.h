/*
 * Gives the cloud tests a private account file, conversion between text and bytes, and a way to
 * play out frames. Clients opened on the same path share one account. Requests answer through
 * callbacks that DeliverDue hands out, so a test runs frames before it looks at a result.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/services/cloud/GameServices.h"
#include "platform/services/device/Device.h"

namespace hs {

inline Bytes AsBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

inline std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

inline void RunFrames(GameServices& services, int frames) {
  for (int i = 0; i < frames; ++i) services.DeliverDue();
}

// A fresh directory per test (ctest runs tests in parallel processes), removed afterwards.
class CloudTestDir : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("hs_cloud_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // Device state is static and TearDown leaves it alone, so a clock set by an earlier test is
    // undone here.
    Device::Reset();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string StorePath() const { return (dir_ / CloudAccountStore::kFileName).string(); }

  // A client on the test's account store, configured, activated and signed in.
  std::unique_ptr<GameServices> SignedInDevice() {
    auto services = GameServices::Open(StorePath(), nullptr);
    services->Configure({.savedGames = true});
    services->Activate();
    services->SetSignInSucceeds(true);
    services->Authenticate(nullptr);
    // Signing in takes effect when its callback is delivered, so the check below fails without
    // these frames.
    RunFrames(*services, GameServices::kDefaultLatency);
    EXPECT_TRUE(services->IsAuthenticated());
    return services;
  }

  std::filesystem::path dir_;
};

}  // namespace hs
