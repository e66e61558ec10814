#pragma once
#include "base/GameNamespace.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hs::game {

// The scene objects a bike is linked to besides its own parts; each may be null.
struct BikeLinks {
  // Gets the BikeCamera, which places this object; a Camera is added unless it or a child has one.
  GameObject* camera = nullptr;
  // While shown, an emptied nitro meter takes no stored charge.
  GameObject* bikePanel = nullptr;
  Image* tachometerNeedle = nullptr;
  Image* nitroBar = nullptr;
  Text* speedText = nullptr;
  Text* gearText = nullptr;
};

// Turns a bike root object (tagged "Vehicle", with its Rigidbody) into the ridden bike: frame
// collider, leaning body "MainBody" with steering head, axles, wheels and the rider
// "MainBody/BikePlayer" (ragdoll, animator, BikeAnimation), brake and police lights, sound
// sources, particle templates, fixed camera views, the BikeControl with the game's tuning and,
// when the scene has none yet, the scene's Skidmarks. Call it while the scene is being built.
void BuildBike(GameObject* bikeRoot, const BikeLinks& links = {});

}  // namespace hs::game
