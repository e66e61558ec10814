#pragma once

#include "base/GameNamespace.h"

namespace hs {
class Scene;
}  // namespace hs

namespace scenes {

struct CityBuild;

// What only the free-ride city has: its clock, which shows the sky's time of day and never a
// countdown, since nothing is delivered there, and the skateboard, offered on a stand beside the
// parked bike. Call it once the game controller exists.
class FreeRideBuilder {
 public:
  static void Build(hs::Scene& scene, CityBuild& city);
};

}  // namespace scenes
