/*
 * Gives the physics tests a clean engine, short ways to make boxes and balls, and a recorder for
 * contact callbacks. PhysicsTest registers its own PhysicsSystem for the length of a test, and its
 * helpers drive the engine frame by frame so that results don't depend on real time. A test adds
 * ContactLog to an object, calls Step or Seconds, then reads the log.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace hs::test {

// Logs every contact callback its object receives as "TriggerEnter:other" and so on.
class ContactLog : public Behaviour {
  HS_COMPONENT(ContactLog)

 public:
  std::vector<std::string> lines;
  // Filled by the collision callbacks alone; trigger callbacks leave only a line.
  std::vector<Collision> collisions;

  void OnTriggerEnter(Collider* c) override { Add("TriggerEnter", c); }
  void OnTriggerStay(Collider* c) override { Add("TriggerStay", c); }
  void OnTriggerExit(Collider* c) override { Add("TriggerExit", c); }
  void OnCollisionEnter(const Collision& c) override { AddCollision("CollisionEnter", c); }
  void OnCollisionStay(const Collision& c) override { AddCollision("CollisionStay", c); }
  void OnCollisionExit(const Collision& c) override { AddCollision("CollisionExit", c); }

  // The callbacks with runs of repeated lines folded into one ("Enter Stay Exit").
  std::string Folded() const {
    // Only neighbouring repeats are folded: Enter, Stay, Stay, Exit gives "Enter Stay Exit", while
    // a second Enter after the Exit is kept.
    std::string out, last;
    for (const auto& l : lines) {
      if (l == last) continue;
      out += (out.empty() ? "" : " ") + l;
      last = l;
    }
    return out;
  }

 private:
  void Add(const char* what, Collider* c) { lines.push_back(std::string(what) + ":" + c->gameObject()->name()); }
  void AddCollision(const char* what, const Collision& c) {
    lines.push_back(std::string(what) + ":" + c.gameObject->name());
    // Keeps a copy, as the reference is only an argument of the callback.
    collisions.push_back(c);
  }
};

// The order matters: the contact tests use the value as an index into a list of names.
enum class Body { Static, Kinematic, Dynamic };

// A fresh engine with the physics system and default physics settings for each test.
class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Shutdown();
    Log::SetEcho(false);
    Physics::ResetSettings();
    Engine::AddSystem(&physics_);
  }
  void TearDown() override {
    Engine::Shutdown();
    // The engine was given a pointer to a member of this fixture, so it must let go before the
    // fixture is destroyed.
    Engine::RemoveSystem(&physics_);
    Physics::ResetSettings();
    Log::SetEcho(true);
  }

  // One frame of exactly one fixed step.
  static void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) Engine::Frame(Time::fixedDeltaTime());
  }
  // Adding a half rounds to the nearest step, so a quotient of 49.999 still gives 50 steps and not
  // 49.
  static void Seconds(float s) { Step(static_cast<int>(s / Time::fixedDeltaTime() + 0.5f)); }

  static GameObject* Box(const std::string& name, const Vector3& at, const Vector3& size, Body body = Body::Static,
                         bool trigger = false) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(at);
    auto* box = g->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    AddBody(g, body);
    return g;
  }
  static GameObject* Ball(const std::string& name, const Vector3& at, float radius, Body body = Body::Dynamic,
                          bool trigger = false) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(at);
    auto* s = g->AddComponent<SphereCollider>();
    s->SetRadius(radius);
    s->SetIsTrigger(trigger);
    AddBody(g, body);
    return g;
  }
  static Rigidbody* AddBody(GameObject* g, Body body) {
    // A static object is one with a collider and no Rigidbody, so there is nothing to return.
    if (body == Body::Static) return nullptr;
    auto* rb = g->AddComponent<Rigidbody>();
    rb->SetIsKinematic(body == Body::Kinematic);
    return rb;
  }

 private:
  PhysicsSystem physics_;
};

}  // namespace hs::test
