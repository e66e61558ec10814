// One physics step of the ridden bike: its controller alone, and the whole fixed step with the
// world moving the body on its two wheel colliders.
#include <benchmark/benchmark.h>

#include <string>

#include "bike/BikeBuilder.h"
#include "bike/BikeControl.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"

namespace {

using namespace hs;

// A 200 m square of road with one bike riding in circles on it, in a loaded scene.
class BikeRig {
 public:
  BikeRig() {
    Log::SetEcho(false);
    Engine::AddSystem(&input_);
    Engine::AddSystem(&physics_);
    SceneManager::Register("BikeBench", [this](Scene&) { Build(); });
    SceneManager::LoadScene("BikeBench");
    bike->activeControl = true;
    Input::SetAxis("Vertical", 0.4f);
    Input::SetAxis("Horizontal", 1);
    for (int i = 0; i < 120; ++i) Engine::Frame(Time::fixedDeltaTime());
  }
  ~BikeRig() {
    Engine::Shutdown();
    Engine::RemoveSystem(&physics_);
    Engine::RemoveSystem(&input_);
    SceneManager::ClearRegistrations();
    Input::Reset();
  }

  game::BikeControl* bike = nullptr;

 private:
  void Build() {
    for (int i = -2; i <= 2; ++i)
      for (int j = -2; j <= 2; ++j) {
        GameObject* tile = GameObject::Create("Road" + std::to_string(i) + "_" + std::to_string(j));
        tile->SetTag("Road");
        tile->transform()->SetPosition({40.f * static_cast<float>(i), -0.5f, 40.f * static_cast<float>(j)});
        tile->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
      }
    GameObject* root = GameObject::Create("Bike");
    root->SetTag("Vehicle");
    root->AddComponent<Rigidbody>();
    game::BuildBike(root);
    bike = root->GetComponent<game::BikeControl>();
  }

  InputSystem input_;
  PhysicsSystem physics_;
};

void BM_BikeControllerStep(benchmark::State& state) {
  BikeRig rig;
  for (auto _ : state) rig.bike->FixedUpdate();
  benchmark::DoNotOptimize(rig.bike->motorRPM);
}
BENCHMARK(BM_BikeControllerStep);

void BM_BikeFixedStepWithWorld(benchmark::State& state) {
  BikeRig rig;
  for (auto _ : state) Engine::Frame(Time::fixedDeltaTime());
  // The bike must still be riding on the road for the figure to mean anything.
  state.counters["grounded"] = rig.bike->grounded ? 1 : 0;
  state.counters["speed"] = rig.bike->speed;
}
BENCHMARK(BM_BikeFixedStepWithWorld);

}  // namespace
