#pragma once
#include <gtest/gtest.h>

#include "platform/render/RenderSettings.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"

namespace game::test {

// A fresh engine for each test; objects are created bare and run by whole engine frames.
class PropsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Shutdown();
    Log::SetEcho(false);
    RenderSettings::Reset();
    Random::InitState(11);
  }
  void TearDown() override {
    Engine::Shutdown();
    Time::SetTimeScale(1);
    Log::SetEcho(true);
  }
  static void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) Engine::Frame(dt);
  }
};

}  // namespace game::test
