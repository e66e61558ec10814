#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace hs {
class GameObject;
class Transform;
}  // namespace hs

namespace scenes {

class CityLayout;

// What tells a rider the streets are one-way: an arrow painted on each lane just after every
// junction, pointing the lawful way, and a one-way sign on the kerb corner where each street
// leaves a junction, its plate across the way of the traffic coming from the crossing street.
// Drawing only, without colliders, left off the minimap like the other road paint.
class RoadMarkings {
 public:
  // Where a street leaves a junction in its lawful direction.
  struct Exit {
    int junction = -1;
    int street = -1;
    hs::Vector3 centre;     // the junction's centre
    hs::Vector3 direction;  // lawful, unit, along the street
  };
  struct Result {
    hs::GameObject* arrows = nullptr;
    hs::GameObject* signs = nullptr;
    std::vector<hs::Vector3> arrowSpots;  // the middle of each painted arrow, on the road
    std::vector<hs::Vector3> signSpots;   // the foot of each sign's post
  };

  // Metres from a junction's centre to the middle of the arrows after it.
  static constexpr float kArrowDistance = 16;

  static std::vector<Exit> Exits(const CityLayout& layout);
  static Result Build(hs::Transform* root, const CityLayout& layout);
};

}  // namespace scenes
