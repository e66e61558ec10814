#pragma once
#include <string>

#include "scenes/city/CityLayout.h"

namespace hs {
class GameObject;
class Transform;
}  // namespace hs

namespace scenes {

// A police car as the city places it: a kinematic body until sent, a solid box that pushes and is
// pushed, a slightly larger trigger for the catch, a navigation agent kept to the roads, a
// positional siren, turning wheels and a flashing light bar on the roof.
class PoliceCarBuilder {
 public:
  static constexpr float kSpeed = 15.f;  // m/s: a rider at full pace gets away, a slow one does not
  static constexpr float kAcceleration = 10.f;
  static constexpr float kSirenMaxDistance = 150.f;

  // Parks a car of road category `category` (1..6) at `spot`, tagged "Cat<category>PoliceCar".
  static hs::GameObject* Build(hs::Transform* parent, const std::string& name, int category,
                               const CityLayout::Spot& spot);
};

}  // namespace scenes
