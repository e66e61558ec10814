// The sky's work per frame: the controller alone (clock, every curve and gradient of the
// authored day, the sun, moon and light, the global parameters), and a frame with the city's
// street lamps following it.
#include <benchmark/benchmark.h>

#include "platform/render/Light.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "sky/SkyController.h"
#include "sky/SkyDay.h"
#include "sky/StreetLightController.h"

namespace {

using namespace hs;

game::SkyController* MakeSky() {
  GameObject* object = GameObject::Create("Sky");
  object->SetTag("SkyController");
  auto* sky = object->AddComponent<game::SkyController>();
  sky->sunTransform = GameObject::Create("Sun", object->transform())->transform();
  sky->moonTransform = GameObject::Create("Moon", object->transform())->transform();
  GameObject* light = GameObject::Create("Light", object->transform());
  light->AddComponent<Light>()->SetType(LightType::Directional);
  sky->lightTransform = light->transform();
  game::SkyDay::Apply(*sky, game::SkyDay::BuiltInText(), "day");
  return sky;
}

void MakeLamp() {
  GameObject* post = GameObject::Create("Lamp");
  auto* lamp = post->AddComponent<game::StreetLightController>();
  for (auto [name, field] : {std::pair{"Spot", &lamp->SpotLight}, std::pair{"Point", &lamp->PointLight}}) {
    GameObject* o = GameObject::Create(name, post->transform());
    o->AddComponent<Light>();
    *field = o;
  }
}

void BM_SkyControllerUpdate(benchmark::State& state) {
  Log::SetEcho(false);
  game::SkyController* sky = MakeSky();
  Engine::Frame(1.f / 60);
  for (auto _ : state) {
    sky->Update();
    benchmark::DoNotOptimize(sky->timeline);
  }
  Engine::Shutdown();
}
BENCHMARK(BM_SkyControllerUpdate);

// A whole engine frame of the sky and `lamps` street lamps, in a long day so the lamps switch.
void BM_SkyAndLampsFrame(benchmark::State& state) {
  Log::SetEcho(false);
  MakeSky()->dayCycle = 0.05f;
  for (int i = 0; i < state.range(0); ++i) MakeLamp();
  Engine::Frame(1.f / 60);
  for (auto _ : state) Engine::Frame(1.f / 60);
  Engine::Shutdown();
}
BENCHMARK(BM_SkyAndLampsFrame)->Arg(0)->Arg(100);

}  // namespace
