#pragma once
#include <vector>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// An endless road: it keeps a strip of tiles, copied from its templates, under and ahead of the
// object named "Motorbike1", adding a tile ahead and dropping the oldest as the bike rides on.
class TilesManager : public Behaviour {
  HS_COMPONENT(TilesManager)

 public:
  static constexpr const char* kPlayerName = "Motorbike1";

  std::vector<Ref<GameObject>> tileTemplates;  // copied, never shown themselves
  Ref<GameObject> playerTransform;
  float spawnZ = -6;
  float tileLength = 50;
  float safeZone = 60;
  int amnTilesOnScreen = 7;
  int lastTemplateIndex = 0;
  std::vector<Ref<GameObject>> activeTiles;  // oldest first

  void Start() override;
  void Update() override;

  void SpawnTile(int templateIndex);
  void DeleteTile();
  // A template index that differs from the last pick (0 when there is only one template).
  int RandomPrefabIndex();

  static void Describe(TypeBuilder<TilesManager>& b);

 private:
  static GameObject* CopyOf(const GameObject& original, Transform* parent);
};

}  // namespace hs::game
