#pragma once
#include <gtest/gtest.h>

#include "platform/render/Graphics.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "sky/SkyController.h"

namespace game::test {

// A fresh engine and a sky object with its sun, moon and light, as the city builds it.
class SkyFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Shutdown();
    Log::SetEcho(false);
    Shader::ClearGlobals();
    RenderSettings::Reset();
    Graphics::TakeCommands();
  }
  void TearDown() override {
    Engine::Shutdown();
    RenderTexture::ReleaseAllTemporary();
    Time::SetTimeScale(1);
    Log::SetEcho(true);
  }

  // Not started until the first frame, so tests can change the inspector values first.
  SkyController* MakeSky() {
    GameObject* object = GameObject::Create("Sky");
    object->SetTag("SkyController");
    auto* sky = object->AddComponent<SkyController>();
    sky->followActiveMainCamera = false;
    sky->sunTransform = GameObject::Create("Sun", object->transform())->transform();
    sky->moonTransform = GameObject::Create("Moon", object->transform())->transform();
    GameObject* light = GameObject::Create("Light", object->transform());
    light->AddComponent<Light>()->SetType(LightType::Directional);
    sky->lightTransform = light->transform();
    return sky;
  }

  static void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) Engine::Frame(dt);
  }
};

}  // namespace game::test
