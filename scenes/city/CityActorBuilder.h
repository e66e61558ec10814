#pragma once
#include <memory>
#include <vector>

#include "scenes/city/CityLayout.h"

namespace hs {
class GameObject;
class RenderTexture;
class Rigidbody;
class Scene;
}  // namespace hs

namespace scenes {

// The player and what the player uses: the walking character (tagged "Player") with its jointed
// figure, the bike's root (tagged "Vehicle", a dynamic body with the riders shown while mounting
// and on foot; the scene builder turns it into the ridden bike), the skateboard (inactive, with
// its wheels, rider and trailing camera), the menu, walking (free-look), bike and pause cameras
// and the minimap camera, which leaves out the street detail (StreetDetail).
class CityActorBuilder {
 public:
  // Objects on this layer are seen by the minimap camera only.
  static constexpr int kMinimapLayer = 20;

  struct Result {
    hs::GameObject* playerParent = nullptr;
    hs::GameObject* player = nullptr;  // the walking body: its root, placement and object at once
    hs::GameObject* tpsPlayer = nullptr;
    hs::GameObject* playerIcon = nullptr;
    hs::GameObject* skateboard = nullptr;
    hs::Rigidbody* skateboardBody = nullptr;
    hs::GameObject* bike = nullptr;
    hs::Rigidbody* bikeBody = nullptr;
    hs::GameObject* bikePlayer = nullptr;  // the built bike's rider, set by the scene builder
    hs::GameObject* ridePlayer = nullptr;
    hs::GameObject* tpsRider = nullptr;
    hs::GameObject* ridePosition = nullptr;
    hs::GameObject* bikeIcon = nullptr;
    hs::GameObject* bikeLocationIcon = nullptr;
    hs::GameObject* menuCamera = nullptr;
    hs::GameObject* playerCamera = nullptr;  // the rig root; the camera sits on its pivot
    hs::GameObject* bikeCamera = nullptr;
    hs::GameObject* dummyCamera = nullptr;
    hs::GameObject* minimapCamera = nullptr;
    std::shared_ptr<hs::RenderTexture> minimapTexture;
  };
  static Result Build(hs::Scene& scene, const CityLayout& city);
  // A skateboard lying on the ground on a marked spot, where a scene offers the skateboard.
  static hs::GameObject* BuildSkateboardStand(hs::Scene& scene, hs::Vector3 position, float yaw);
  // The objects that carry the pizza box during a delivery: one under the rider on the bike,
  // one under the walking model. Call it once the ridden bike is built.
  static std::vector<hs::GameObject*> PizzaCarriers(const Result& r);
};

}  // namespace scenes
