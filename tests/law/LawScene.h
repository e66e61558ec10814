#pragma once

#include <string>
#include <vector>
#include "base/GameNamespace.h"

#include "law/IllegalRideDetection.h"
#include "law/PlayerHidingScript.h"
#include "law/PoliceCarController.h"
#include "missions/SetPickupAndEndPoints.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/services/character/ProgressBar.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/SceneFixture.h"

namespace hs::game::test {

// Three strips of ground side by side (footpath, a category-2 road, grass), the four direction
// references, a ride on one sampled wheel with its rule detector and bars, two police cars per
// category and a hiding zone with the shared hide bar. The ride body is kinematic: tests place it.
class LawScene : public hs::test::SceneFixture {
 protected:
  static constexpr float kStrip = 40;

  GameObject* ride = nullptr;
  Rigidbody* rideBody = nullptr;
  IllegalRideDetection* detection = nullptr;
  ProgressBar* offRoadBar = nullptr;
  ProgressBar* wrongWayBar = nullptr;
  ProgressBar* hideBar = nullptr;
  PlayerHidingScript* zone = nullptr;
  GameObject* marker = nullptr;
  std::vector<PoliceCarController*> police;  // two per category, category order
  int policeCarsPerCategory = 2;
  bool withHideBar = true;

  void SetUp() override {
    SceneFixture::SetUp();
    SetPickupAndEndPoints::missionStatus = 1;
    AddSystem(&physics_);
    Register("LawTest", [this](Scene&) { Build(); });
  }
  // The physics settings and the mission state, whose class is not linked into this program, so
  // the registry reset does not reach it.
  void ResetOutside() override {
    Physics::ResetSettings();
    SetPickupAndEndPoints::missionStatus = 0;
  }

  // Loads the scene, hands the wheel to the detector as a starting ride does, and runs a frame.
  void Load() {
    SceneManager::LoadScene("LawTest");
    detection->wheelCol = rideWheel;
    detection->isColliderAssinged = true;
    Frames(1);
  }
  // Where the ride stands: x picks the strip (footpath < -20 < road < 20 < grass), yaw its heading.
  void Place(float x, float yaw, float z = 20) {
    ride->transform()->SetPosition({x, 0, z});
    ride->transform()->SetEulerAngles({0, yaw, 0});
  }
  static constexpr float kFootpath = -60, kRoad = 0, kGrass = 60;
  // On the category-2 road the lawful direction is -x (cat2Col's right axis is +x).
  static constexpr float kLawfulYaw = 270, kWrongYaw = 90;

  PoliceCarController* Car(int category, int n) { return police[static_cast<size_t>((category - 1) * 2 + n)]; }

 private:
  void Ground(const std::string& name, const std::string& tag, int layer, float x) {
    GameObject* g = GameObject::Create(name);
    g->SetTag(tag);
    g->SetLayer(layer);
    g->transform()->SetPosition({x, -0.5f, kStrip / 2});
    g->AddComponent<BoxCollider>()->SetSize({kStrip, 1, kStrip});
  }

  static ProgressBar* Bar(const std::string& name, Transform* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    g->AddComponent<RectTransform>();
    return ProgressBar::AddTo(g, Color::white);
  }

  void Build() {
    police.clear();
    Ground("Footpath", "Footpath", 0, kFootpath);
    Ground("Road", "Road", 12, kRoad);
    Ground("Grass", "Grass", 0, kGrass);
    const float yaws[4] = {0, 0, -90, -90};
    std::vector<Transform*> refs;
    for (int k = 0; k < 4; ++k) {
      GameObject* r = GameObject::Create("cat" + std::to_string(k + 1) + "Col");
      r->transform()->SetEulerAngles({0, yaws[k], 0});
      refs.push_back(r->transform());
    }
    offRoadBar = Bar("OffRoadBar");
    wrongWayBar = Bar("WrongWayBar");
    if (withHideBar) hideBar = Bar("UI ProgressBar", GameObject::Create("PlayerHideProgressbar")->transform());
    BuildPolice();
    BuildRide(refs);
    BuildZone();
  }

  void BuildRide(const std::vector<Transform*>& refs) {
    ride = GameObject::Create("Ride");
    ride->SetTag("Vehicle");
    ride->transform()->SetPosition({kRoad, 0, 20});
    rideBody = ride->AddComponent<Rigidbody>();
    rideBody->SetIsKinematic(true);
    ride->AddComponent<BoxCollider>()->SetCenter({0, 1, 0});
    GameObject* wheel = GameObject::Create("Wheel", ride->transform());
    wheel->transform()->SetLocalPosition({0, 0.6f, 0});
    auto* collider = wheel->AddComponent<WheelCollider>();
    detection = ride->AddComponent<IllegalRideDetection>();
    detection->OffRoadPb = offRoadBar;
    detection->WrongWayDrivingPb = wrongWayBar;
    detection->cat1Col = refs[0];
    detection->cat2Col = refs[1];
    detection->cat3Col = refs[2];
    detection->cat4Col = refs[3];
    rideWheel = collider;
  }

  void BuildPolice() {
    static const auto siren = AudioClip::Synth("TestSiren", SynthKind::Siren, 1, 600);
    for (int k = 1; k <= 6; ++k)
      for (int n = 0; n < policeCarsPerCategory; ++n) {
        GameObject* car = GameObject::Create("Police" + std::to_string(k) + "_" + std::to_string(n));
        car->SetTag("Cat" + std::to_string(k) + "PoliceCar");
        // Far along the road, 10 m apart; each category in a row of its own.
        car->transform()->SetPosition({10.f * static_cast<float>(n) - 5, 0.8f, 200.f + 20.f * static_cast<float>(k)});
        car->AddComponent<Rigidbody>()->SetUseGravity(false);
        car->AddComponent<BoxCollider>()->SetSize({2, 1.5f, 4});
        GameObject* trigger = GameObject::Create("CatchTrigger", car->transform());
        auto* volume = trigger->AddComponent<BoxCollider>();
        volume->SetIsTrigger(true);
        volume->SetSize({2.8f, 2, 4.8f});
        auto* source = car->AddComponent<AudioSource>();
        source->SetClip(siren);
        source->SetLoop(true);
        source->SetPlayOnAwake(false);
        police.push_back(car->AddComponent<PoliceCarController>());
      }
  }

  void BuildZone() {
    GameObject* z = GameObject::Create("HidingZone");
    z->transform()->SetPosition({kRoad, 0, 100});
    auto* box = z->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({10, 4, 10});
    box->SetCenter({0, 2, 0});
    marker = GameObject::Create("HideMarker", z->transform());
    zone = z->AddComponent<PlayerHidingScript>();
    zone->playerHouseGround = marker;
  }

  PhysicsSystem physics_;
  WheelCollider* rideWheel = nullptr;
};

}  // namespace hs::game::test
