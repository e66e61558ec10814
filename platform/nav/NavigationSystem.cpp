#include "platform/nav/NavigationSystem.h"

#include "platform/nav/NavMesh.h"
#include "platform/nav/internal/NavWorld.h"

namespace hs {

NavigationSystem::NavigationSystem(const std::string& cacheDirectory) : keepsMeshes_(true) {
  NavMesh::SetCacheDirectory(cacheDirectory);
}

NavigationSystem::~NavigationSystem() {
  if (keepsMeshes_) NavMesh::SetCacheDirectory("");
}

void NavigationSystem::Navigate(float deltaTime) {
  // A frozen game (time scale 0) leaves the agents where they are.
  if (deltaTime > 0) NavWorld::Get().Update(deltaTime);
}

void NavigationSystem::SceneUnloading(Scene&) { NavMesh::Clear(); }

// A scene without sources (the menu) simply has no mesh.
void NavigationSystem::SceneLoaded(Scene&) { NavWorld::Get().Ready(); }

}  // namespace hs
