/*
 * Lays a row of tiles along Z at start, then extends it at the far end and removes the oldest as
 * the player advances. spawnZ ties the steps together: it is where the next tile goes, and each
 * tile laid moves it on by one tileLength. Update compares the player with the strip's near end
 * worked out from spawnZ, so Start has to lay the strip first.
 */
#include "props/TilesManager.h"

#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Transform.h"

namespace hs::game {

void TilesManager::Start() {
  activeTiles.clear();
  playerTransform = GameObject::Find(kPlayerName);
  if (!playerTransform) Log::Warning(std::string("TilesManager: no object named ") + kPlayerName + ", the road stays");
  if (tileTemplates.empty()) {
    Log::Warning("TilesManager: no tile templates, no road is laid");
    return;
  }
  for (int i = 0; i < amnTilesOnScreen; ++i) SpawnTile(RandomPrefabIndex());
}

void TilesManager::Update() {
  if (!playerTransform || tileTemplates.empty()) return;
  const float bikeZ = playerTransform->transform()->position().z;
  // With the defaults, seven tiles take spawnZ from -6 to 344, so the right side is 344 - 350 =
  // -6, where the oldest tile was placed. The next tile is laid once the bike passes 54, which is
  // 10 beyond the second tile's position at 44.
  if (bikeZ - safeZone <= spawnZ - tileLength * amnTilesOnScreen) return;
  SpawnTile(RandomPrefabIndex());
  DeleteTile();
}

void TilesManager::SpawnTile(int templateIndex) {
  // The index is not checked here, so callers must pass one below tileTemplates.size().
  const Ref<GameObject>& original = tileTemplates[templateIndex];
  if (!original) return;
  GameObject* tile = CopyOf(*original, transform());
  // This has to follow the copying, which gives the tile its template's local position.
  tile->transform()->SetPosition({0, 0, spawnZ});
  spawnZ += tileLength;
  activeTiles.emplace_back(tile);
}

void TilesManager::DeleteTile() {
  if (activeTiles.empty()) return;
  // An entry whose object is already gone is still removed from the list below.
  if (activeTiles.front()) Object::Destroy(activeTiles.front().get());
  activeTiles.erase(activeTiles.begin());
}

int TilesManager::RandomPrefabIndex() {
  const int count = static_cast<int>(tileTemplates.size());
  // With a single template the loop below could never find a different index.
  if (count <= 1) return 0;
  // The last index starts at 0, so with several templates and that default the first pick is never
  // template 0.
  int index = lastTemplateIndex;
  while (index == lastTemplateIndex) index = Random::Range(0, count);
  lastTemplateIndex = index;
  return index;
}

// The tiles are drawn shapes: a copy takes over the names, tags, layers, poses, meshes and
// materials of the template's whole tree, and is active whatever the template is.
GameObject* TilesManager::CopyOf(const GameObject& original, Transform* parent) {
  GameObject* copy = GameObject::Create(original.name(), parent);
  copy->SetTag(original.tag());
  copy->SetLayer(original.layer());
  Transform* from = original.transform();
  Transform* to = copy->transform();
  // Local values are copied because the copy hangs under a different parent; they keep each child
  // placed relative to its own parent as in the template.
  to->SetLocalPosition(from->localPosition());
  to->SetLocalRotation(from->localRotation());
  to->SetLocalScale(from->localScale());
  if (const auto* filter = original.GetComponent<MeshFilter>())
    copy->AddComponent<MeshFilter>()->SetMesh(filter->mesh());
  if (const auto* renderer = original.GetComponent<MeshRenderer>()) {
    auto* drawn = copy->AddComponent<MeshRenderer>();
    drawn->SetMaterials(renderer->materials());
    drawn->SetCastShadows(renderer->castShadows());
    drawn->SetReceiveShadows(renderer->receiveShadows());
  }
  // Each child is copied under the new object, so the recursion rebuilds the tree level by level.
  for (Transform* child : from->children()) CopyOf(*child->gameObject(), to);
  return copy;
}

void TilesManager::Describe(TypeBuilder<TilesManager>& b) {
  using T = TilesManager;
  b.Field("tileTemplates", &T::tileTemplates);
  b.Field("playerTransform", &T::playerTransform);
  b.Field("spawnZ", &T::spawnZ);
  b.Field("tileLength", &T::tileLength);
  b.Field("safeZone", &T::safeZone);
  b.Field("amnTilesOnScreen", &T::amnTilesOnScreen);
  b.Field("lastTemplateIndex", &T::lastTemplateIndex);
  b.Field("activeTiles", &T::activeTiles);
  b.Op("SpawnTile", &T::SpawnTile);
  b.Op("DeleteTile", &T::DeleteTile);
  b.Op("RandomPrefabIndex", &T::RandomPrefabIndex);
}

HS_REGISTER(TilesManager);

}  // namespace hs::game
