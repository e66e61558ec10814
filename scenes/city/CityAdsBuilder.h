#pragma once

#include "base/GameNamespace.h"

namespace hs {
class Button;
class GameObject;
class Scene;
}  // namespace hs

namespace hs::game {
class PavoAdController;
}  // namespace hs::game

namespace scenes {

struct CityBuild;

// Adds the ad object with both networks, the no-internet and loading panels and the rewarded button to a city scene.
class CityAdsBuilder {
 public:
  // What the other builders and the wiring need of it.
  struct Result {
    hs::GameObject* adObject = nullptr;
    game::PavoAdController* controller = nullptr;
    hs::Button* watchAdButton = nullptr;  // on the crash panel: watch an ad to go on
    hs::GameObject* adScreen = nullptr;   // the full-screen panel of the ad on screen
  };

  static Result Build(hs::Scene& scene, CityBuild& city);
};

}  // namespace scenes
