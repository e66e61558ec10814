#pragma once

#include <gtest/gtest.h>
#include "base/GameNamespace.h"

#include <string>

#include "bike/BikeAnimation.h"
#include "bike/BikeBuilder.h"
#include "bike/BikeCamera.h"
#include "bike/BikeControl.h"
#include "law/IllegalRideDetection.h"
#include "law/PoliceCarController.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/SceneFixture.h"

namespace hs::game::test {

// A flat road with one bike put together by BuildBike, its camera and dashboard, as a city
// scene builder does it. Derived fixtures add objects in BuildExtras.
class BikeScene : public hs::test::SceneFixture {
 protected:
  static constexpr float kDt = 1.f / 60.f;
  // The road runs along +z from the bike's start.
  static constexpr float kTile = 40;
  // Controller speed per m/s.
  static constexpr float kSpeedUnits = BikeControl::kSpeedFactor;
  static constexpr int kTiles = 25;

  BikeControl* bike = nullptr;
  BikeCamera* camera = nullptr;
  BikeAnimation* rider = nullptr;
  Rigidbody* body = nullptr;
  Text* gearText = nullptr;
  Text* speedText = nullptr;
  Image* needle = nullptr;
  Image* nitroBar = nullptr;
  GameObject* bikePanel = nullptr;

  void SetUp() override {
    SceneFixture::SetUp();
    AddSystem(&input_);
    AddSystem(&physics_);
    Register("BikeTest", [this](Scene&) { Build(); });
  }
  void ResetOutside() override {
    Physics::ResetSettings();
    Input::Reset();
    Prefs::DeleteAll();
    BikeControl::iscrash = false;
    IllegalRideDetection::offRoadNotFinned = true;
    PoliceCarController::isMissionAborted = false;
  }

  // Loads the scene (creation and start), then one frame.
  void Load() const { SceneFixture::Load("BikeTest"); }
  static void Frame(float dt = kDt) { Frames(1, dt); }
  static void Run(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f), kDt); }
  // Runs frames until `done` holds or `limit` seconds have passed; returns the seconds taken.
  template <class F>
  static float RunUntil(F done, float limit) {
    float t = 0;
    for (; t < limit && !done(); t += kDt) Frame();
    return t;
  }
  // The rider holds the throttle (positive) or pulls back (negative).
  void Ride(float vertical, float horizontal = 0) {
    bike->activeControl = true;
    Input::SetAxis("Vertical", vertical);
    Input::SetAxis("Horizontal", horizontal);
  }
  float Speed() const { return body->velocity().magnitude(); }
  // Runs frames with the bike dragged along +z at `velocity` m/s, for `seconds` or until `done`.
  template <class F>
  void Drag(float velocity, float seconds, F done) {
    for (float t = 0; t < seconds && !done(); t += kDt) {
      body->SetVelocity({0, body->velocity().y, velocity});
      Frame();
    }
  }

  virtual void BuildExtras() {}

 private:
  void Build() {
    // Tiles: rays against one huge box far from its centre are imprecise.
    for (int i = -1; i < kTiles; ++i)
      for (int j = -2; j <= 2; ++j) {
        GameObject* tile = GameObject::Create("Road" + std::to_string(i) + "_" + std::to_string(j));
        tile->SetTag("Road");
        tile->transform()->SetPosition({kTile * static_cast<float>(j), -0.5f, kTile * static_cast<float>(i)});
        tile->AddComponent<BoxCollider>()->SetSize({kTile, 1, kTile});
      }
    GameObject* root = GameObject::Create("Bike");
    root->SetTag("Vehicle");
    root->transform()->SetPosition({0, 0, 0});
    body = root->AddComponent<Rigidbody>();
    GameObject* cameraObject = GameObject::Create("BikeCamera");
    bikePanel = GameObject::Create("BikePanel");
    bikePanel->SetActive(false);
    gearText = GameObject::Create("GearText")->AddComponent<Text>();
    speedText = GameObject::Create("SpeedText")->AddComponent<Text>();
    needle = GameObject::Create("Needle")->AddComponent<Image>();
    nitroBar = GameObject::Create("NitroBar")->AddComponent<Image>();
    BuildBike(root, {cameraObject, bikePanel, needle, nitroBar, speedText, gearText});
    bike = root->GetComponent<BikeControl>();
    camera = cameraObject->GetComponent<BikeCamera>();
    rider = root->GetComponentInChildren<BikeAnimation>(true);
    BuildExtras();
  }

  InputSystem input_;
  PhysicsSystem physics_;
};

}  // namespace hs::game::test
