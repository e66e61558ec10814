/*
 * Forwards each fixed step to the shared PhysicsWorld, and marks a scene as unloading until a
 * scene load clears the mark.
 */
#include "platform/physics/PhysicsSystem.h"

#include "platform/physics/internal/PhysicsWorld.h"

namespace hs {

void PhysicsSystem::FixedStep(float fixedDelta) { PhysicsWorld::Get().Step(fixedDelta); }

void PhysicsSystem::SceneUnloading(Scene& scene) { PhysicsWorld::Get().SetUnloadingScene(&scene); }

void PhysicsSystem::SceneLoaded(Scene&) { PhysicsWorld::Get().SetUnloadingScene(nullptr); }

}  // namespace hs
