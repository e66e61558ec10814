#pragma once

#include <memory>
#include <string>
#include "base/GameNamespace.h"

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace hs {
class GameObject;
class Material;
class Mesh;
class Transform;
}  // namespace hs

namespace hs::game {
class IndividualLightController;
}  // namespace hs::game

namespace scenes {

class LampGlow;

// The traffic's procedural art and the objects that carry it: light heads on poles, AI cars with
// body, cabin, turning wheels and head and tail lights, and jointed walking figures. Meshes and
// materials are made once per art set and shared by every copy.
class TrafficArt {
 public:
  // The layer of the AI cars' sensors, which do not see one another (a car sees the other
  // car's body instead, so two cars never hold each other).
  static constexpr int kSensorLayer = 21;

  TrafficArt();

  // A light head of category 1..4 (0 for none) on its pole at `position`, facing `yaw`.
  game::IndividualLightController* LightHead(hs::Transform* parent, const std::string& name,
                                             const hs::Vector3& position, float yaw, int category) const;
  // An AI car at rest at `position` facing `yaw`, painted with colour number `paint`; its route
  // follower is there, the route is the caller's.
  hs::GameObject* Car(hs::Transform* parent, const std::string& name, const hs::Vector3& position, float yaw,
                      int paint) const;
  // A walking figure standing at `position`, dressed in outfit number `outfit`; its animator and
  // limbs are wired, the navigation behaviour is the caller's.
  hs::GameObject* Figure(hs::Transform* parent, const std::string& name, const hs::Vector3& position, int outfit) const;

  // How high a car's origin rests above the ground on its wheels.
  static constexpr float kCarRideHeight = 0.39f;

 private:
  static std::shared_ptr<hs::Material> Paint(const std::string& name, hs::Color color);
  static std::shared_ptr<hs::Material> Glow(const std::string& name, hs::Color color, float strength);
  hs::GameObject* Part(hs::Transform* parent, const std::string& name, const std::shared_ptr<hs::Mesh>& mesh,
                       const std::shared_ptr<hs::Material>& material, const hs::Vector3& at,
                       const hs::Vector3& scale) const;
  void Lamp(hs::Transform* head, int index, LampGlow* glow) const;
  hs::GameObject* LampSymbol(hs::Transform* head, int index, float y) const;

  std::shared_ptr<hs::Mesh> cube_, sphere_, cylinder_;
  std::shared_ptr<hs::Material> pole_, housing_, glass_, tyre_, skin_, trousers_;
  std::shared_ptr<hs::Material> lampDark_[3], lampLit_[3];
  std::shared_ptr<hs::Material> headLights_, tailLights_;
  std::shared_ptr<hs::Material> bodies_[8];
  std::shared_ptr<hs::Material> shirts_[6];
};

}  // namespace scenes
