#pragma once

namespace hs {
class GameObject;
class Scene;
}  // namespace hs

namespace scenes {

class CityLayout;
struct CityBuild;

// Closes the city at its edges with walls, and gives the player, the bike and the skateboard
// the fall recovery that puts them back on the nearest road should they fall below the ground.
class CityEdgeBuilder {
 public:
  static constexpr float kWallHeight = 8;
  static constexpr float kWallThickness = 2;

  static void Build(hs::Scene& scene, const CityBuild& city);
  // Gives `object` a FallRecovery that knows the city's roads (for cars and people too).
  static void AddFallRecovery(hs::GameObject* object, const CityLayout& city);
};

}  // namespace scenes
