#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneManager.h"

namespace hs::test {

// A clean engine with a physics world; Load builds a one-off scene and runs its start.
class CharacterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    Log::SetEcho(false);
    // Input first: the frame's input is settled before anything reads it.
    Engine::AddSystem(&input_);
    Engine::AddSystem(&physics_);
  }
  void TearDown() override {
    Engine::RemoveSystem(&physics_);
    Engine::RemoveSystem(&input_);
    Reset();
    Log::SetEcho(true);
  }
  static void Load(std::function<void(Scene&)> build) {
    SceneManager::Register("Test", std::move(build));
    SceneManager::LoadScene("Test");
  }
  static void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) Engine::Frame(dt);
  }

 private:
  static void Reset() {
    Engine::Shutdown();
    SceneManager::ClearRegistrations();
    Input::Reset();
    Log::Clear();
  }
  InputSystem input_;
  PhysicsSystem physics_;
};

}  // namespace hs::test
