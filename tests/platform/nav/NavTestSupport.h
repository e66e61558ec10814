#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"

namespace hs::test {

// A 40 m square of ground (top at y = 0) with a road strip along z = 10, a 6 m building in the
// middle that nobody may walk through, and an island 20 m off to the east that cannot be reached.
class NavTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Shutdown();
    Log::SetEcho(false);
    Physics::ResetSettings();
    Engine::AddSystem(&physics_);
    Engine::AddSystem(&navigation_);
    Source("Ground", {0, -0.5f, 0}, {40, 1, 40}, NavMesh::kGrass);
    Source("Road", {0, 0.05f, 10}, {40, 0.1f, 6}, NavMesh::kRoad);
    Source("Building", {0, 5, -4}, {6, 10, 6}, NavMesh::kNotWalkable);
    Source("Island", {40, -0.5f, 0}, {10, 1, 10}, NavMesh::kGrass);
    ASSERT_TRUE(NavMesh::Build());
  }
  void TearDown() override {
    Engine::Shutdown();
    NavMesh::Clear();
    Engine::RemoveSystem(&navigation_);
    Engine::RemoveSystem(&physics_);
    Log::SetEcho(true);
  }

  static GameObject* Source(const std::string& name, const Vector3& at, const Vector3& size, int area) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(at);
    g->AddComponent<BoxCollider>()->SetSize(size);
    g->AddComponent<NavMeshSource>()->SetArea(area);
    return g;
  }
  static NavMeshAgent* Walker(const std::string& name, const Vector3& at) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(at);
    return g->AddComponent<NavMeshAgent>();
  }
  static void Seconds(float s, float dt = 0.02f) {
    for (int i = 0; i < static_cast<int>(s / dt + 0.5f); ++i) Engine::Frame(dt);
  }
  // Runs until the agent has arrived (docs/engine.md: Navigation agent), at most `limit` seconds; returns the time
  // taken.
  static float UntilArrived(NavMeshAgent* a, float limit) {
    float t = 0;
    for (; t < limit; t += 0.02f) {
      if (!a->pathPending() && a->remainingDistance() <= a->stoppingDistance()) return t;
      Engine::Frame(0.02f);
    }
    return t;
  }

 private:
  PhysicsSystem physics_;
  NavigationSystem navigation_;
};

}  // namespace hs::test
