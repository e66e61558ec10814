#pragma once

#include <gtest/gtest.h>
#include "base/GameNamespace.h"

#include <string>

#include "missions/SetPickupAndEndPoints.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Light.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "tests/support/SceneFixture.h"
#include "traffic/IndividualLightController.h"
#include "traffic/TrafficController.h"

namespace hs::game::test {

// A fresh engine with physics and navigation, and the traffic's shared state back to how the
// program starts.
class TrafficFixture : public hs::test::SceneFixture {
 protected:
  static constexpr float kDt = 0.02f;

  TrafficFixture() : SceneFixture(kDt) {}

  void SetUp() override {
    SceneFixture::SetUp();
    AddSystem(&physics_);
    AddSystem(&navigation_);
  }
  void ResetOutside() override {
    Physics::ResetSettings();
    NavMesh::Clear();
    for (int k = 1; k <= 4; ++k) *IndividualLightController::RedFlag(k) = false;
    SetPickupAndEndPoints::missionStatus = 0;
  }

  static void Seconds(float s, float dt = kDt) { Frames(static_cast<int>(s / dt + 0.5f), dt); }

  static IndividualLightController* LightHead(const std::string& tag) {
    GameObject* head = GameObject::Create("Light" + tag);
    if (!tag.empty()) head->SetTag(tag);
    auto* c = head->AddComponent<IndividualLightController>();
    c->redLight = Lamp(head, "Red");
    c->yellowLight = Lamp(head, "Yellow");
    c->greenLight = Lamp(head, "Green");
    return c;
  }
  // What a head shows: "R", "Y", "G", "-" for dark, or several letters when more are lit.
  static std::string Shows(const IndividualLightController* c) {
    std::string s;
    if (c->redLight->intensity() > 0) s += "R";
    if (c->yellowLight->intensity() > 0) s += "Y";
    if (c->greenLight->intensity() > 0) s += "G";
    return s.empty() ? "-" : s;
  }

 private:
  static Light* Lamp(GameObject* head, const std::string& name) {
    GameObject* lamp = GameObject::Create(name, head->transform());
    auto* light = lamp->AddComponent<Light>();
    light->SetIntensity(7);  // the head's start sets every lamp dark
    return light;
  }

  PhysicsSystem physics_;
  NavigationSystem navigation_;
};

}  // namespace hs::game::test
