#pragma once

#include "base/GameNamespace.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/runtime/GameObject.h"
#include "sky/SkyController.h"
#include "tests/support/SceneFixture.h"

namespace hs::game::test {

// A fresh engine and a sky object with its sun, moon and light, as the city builds it.
class SkyFixture : public hs::test::SceneFixture {
 protected:
  // The render state a sky leaves behind: shader globals, settings, queued commands, textures.
  void ResetOutside() override {
    Shader::ClearGlobals();
    RenderSettings::Reset();
    Graphics::TakeCommands();
    RenderTexture::ReleaseAllTemporary();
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
};

}  // namespace hs::game::test
