#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Registry.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"

namespace hs::test {

// The shared start of every test that plays scenes: reset, register, load, run frames.
//
// Before and after each test the engine is as at program start: no scenes, registrations,
// routines or log lines, every registered static field and event of the game back to its
// starting value, time and the random source reset, the log quiet. Engine systems added with
// AddSystem are removed after the scenes are gone. State outside the engine core (input, the
// preference store, services) is reset by overriding ResetOutside.
class SceneFixture : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.f / 60.f;
  static constexpr uint32_t kSeed = 5;

  // `frameLength`: the unscaled seconds of each frame that Frames and Load play.
  explicit SceneFixture(float frameLength = kDt) : frameLength_(frameLength) {}

  void SetUp() override { ResetAll(); }
  void TearDown() override {
    Engine::Shutdown();
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) Engine::RemoveSystem(*it);
    systems_.clear();
    ResetAll();
    Log::SetEcho(true);
  }

  // Everything outside the engine core that a test may have changed; called with the rest.
  virtual void ResetOutside() {}

  // An engine system for this test only, in the order added.
  void AddSystem(EngineSystem* system) {
    Engine::AddSystem(system);
    systems_.push_back(system);
  }
  static void Register(const std::string& name, SceneBuilder build) { SceneManager::Register(name, std::move(build)); }
  // Loads the scene synchronously (creation and start run) and plays `frames` frames.
  void Load(const std::string& name, int frames = 1) const {
    SceneManager::LoadScene(name);
    Frames(frames);
  }
  void Frames(int n) const { Frames(n, frameLength_); }
  static void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) Engine::Frame(dt);
  }
  // Unscaled seconds played as whole frames.
  void Play(float seconds) const { Frames(static_cast<int>(seconds / frameLength_ + 0.5f)); }
  float frameLength() const { return frameLength_; }
  // The object of that name in the active scene, or null.
  static GameObject* Find(const std::string& name) {
    for (const auto& object : SceneManager::GetActiveScene()->objects())
      if (object->name() == name) return object.get();
    return nullptr;
  }

 private:
  void ResetAll() {
    Engine::Shutdown();
    SceneManager::ClearRegistrations();
    Registry::ResetStatics();
    Time::ResetAll();
    Random::InitState(kSeed);
    ResetOutside();
    Log::Clear();
    Log::SetEcho(false);
  }
  float frameLength_;
  std::vector<EngineSystem*> systems_;
};

}  // namespace hs::test
