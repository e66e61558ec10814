#pragma once

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include "base/GameNamespace.h"

#include "controller/ComponentsController.h"
#include "missions/DeliveryBuilder.h"
#include "missions/MissionStatusController.h"
#include "missions/SetPickupAndEndPoints.h"
#include "missions/TimeController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/services/cloud/GameServices.h"
#include "platform/services/cloud/GameServicesSystem.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Canvas.h"
#include "profile/CloudVariables.h"
#include "profile/PlayGames.h"
#include "tests/support/SceneFixture.h"

namespace hs::game::test {

// A mission city of its own: the deliveries as the real city builds them (eight routes in a row,
// a bike model and a figure carrying pizza boxes, the interface pieces), the cloud client, and
// two colliders tagged "Player" and "Vehicle" that tests hand to the points' contact callbacks.
// Every test gets a fresh preference store, a fresh game-services account and reset statics.
class MissionCity : public hs::test::SceneFixture {
 protected:
  static constexpr int kRoutes = 8;

  DeliveryObjects built;
  GameObject* bikeModel = nullptr;
  GameObject* figure = nullptr;
  BoxCollider* player = nullptr;
  BoxCollider* vehicle = nullptr;
  std::unique_ptr<PreferenceStore> prefs = PreferenceStore::InMemory();
  std::unique_ptr<GameServices> services;
  int routeCount = kRoutes;

  void SetUp() override {
    SceneFixture::SetUp();
    dir_ = std::filesystem::temp_directory_path() / ("hs_missions_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    services = GameServices::Open(GameServices::AccountStorePath(dir_.string()), nullptr);
    servicesSystem_ = std::make_unique<GameServicesSystem>(*services);
    Prefs::Bind(prefs.get());
    GameServices::Bind(services.get());
    AddSystem(&physics_);
    AddSystem(servicesSystem_.get());
    ResetStatics();
    Register("MissionCity", [this](Scene& scene) { Build(scene); });
  }
  void TearDown() override {
    SceneFixture::TearDown();
    std::filesystem::remove_all(dir_);
  }
  void ResetOutside() override {
    Prefs::Bind(nullptr);
    GameServices::Bind(nullptr);
  }

  // The game's statics as a program start leaves them, with the game running; also for a restart
  // within a test. The cloud copy's class is not linked into this program, so the registry reset
  // does not reach it.
  static void ResetStatics() {
    SetPickupAndEndPoints::missionStatus = 0;
    SetPickupAndEndPoints::startedPoint.clear();
    SetPickupAndEndPoints::timeAssign = false;
    TimeController::timeLeft = 0;
    TimeController::isTimeExcede = false;
    ComponentsController::isGameRunning = true;
    CloudVariables::ImportantValues = {0, 0, 0};
    CloudVariables::StandardUnlockedItems = "0";
    CloudVariables::EquipedItem = "0";
    CloudVariables::NitroValue = "0";
  }

  // Loads the city, which runs creation and start, then one frame.
  void Load() { SceneFixture::Load("MissionCity"); }
  // Loads the city with sign-in succeeding and runs frames until the player is signed in.
  void LoadSignedIn() {
    services->SetSignInSucceeds(true);
    Load();
    for (int i = 0; i < 30 && !services->IsAuthenticated(); ++i) Frames(1);
    ASSERT_TRUE(services->IsAuthenticated());
  }

  SetPickupAndEndPoints& keeper() { return *built.missionKeeper; }
  static MissionStatusController& PointController(GameObject* point) {
    return *point->GetComponent<MissionStatusController>();
  }
  // Route index of the first offered pickup point.
  int Offered() const {
    for (int i = 0; i < routeCount; ++i)
      if (built.pickupPoints[i] == built.missionKeeper->picupPoint_1.get()) return i;
    return -1;
  }
  // The player reaches the point: its contact callback sees the collider.
  static void Touch(GameObject* point, Collider* who) { PointController(point).OnTriggerEnter(who); }
  // Picks up at the first offered route and returns its index.
  int PickUp() {
    const int route = Offered();
    Touch(built.pickupPoints[route], player);
    return route;
  }

 private:
  void Build(Scene& scene) {
    GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    scene.CreateGameObject("CloudClient")->AddComponent<PlayGames>();
    bikeModel = scene.CreateGameObject("BikeModel");
    figure = scene.CreateGameObject("Figure");
    player = Body("Walker", "Player");
    vehicle = Body("Bike", "Vehicle");
    DeliverySetup setup;
    for (int i = 0; i < routeCount; ++i) {
      const float x = 100.f * static_cast<float>(i);
      setup.routes.push_back({"Route" + std::to_string(i), {x, 0, 0}, {x, 0, 300}, {x + 8, 0, 300}});
    }
    setup.pizzaCarriers = {bikeModel, figure};
    setup.infoLayer = canvas->transform();
    setup.panelLayer = canvas->transform();
    built = BuildDeliveries(scene, setup);
  }

  static BoxCollider* Body(const std::string& name, const std::string& tag) {
    GameObject* object = GameObject::Create(name);
    object->SetTag(tag);
    object->transform()->SetPosition({0, 0, -1000});
    return object->AddComponent<BoxCollider>();
  }

  std::filesystem::path dir_;
  PhysicsSystem physics_;
  std::unique_ptr<GameServicesSystem> servicesSystem_;
};

}  // namespace hs::game::test
