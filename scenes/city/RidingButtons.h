#pragma once

#include "base/GameNamespace.h"
#include "scenes/city/CityInterfaceBuilder.h"

namespace hs::game {
class BikeCamera;
}  // namespace hs::game

namespace scenes {

// Binds the on-screen riding controls to the bike camera's touch operations: throttle, brake
// (pulling back), hand brake, nitro and steering act while held. A press hands the bike's input
// to the touch layout; once no control is held any more, the keys and pads drive it again.
class RidingButtons {
 public:
  static void Bind(const CityInterfaceBuilder::RidingControls& controls, game::BikeCamera* camera);
};

}  // namespace scenes
