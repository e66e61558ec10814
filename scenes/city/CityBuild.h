/*
 * Gathers the results of the city builders in one place, so that a later step can reach what
 * earlier ones made. The builder results are held by value, which is why their headers are
 * included in full, while the controllers are only pointed to and need no more than a declaration.
 * Pointers start out null, so a builder may use only what has been filled in before it runs.
 */
#pragma once

#include "base/GameNamespace.h"
#include "missions/DeliveryBuilder.h"
#include "scenes/city/CityActorBuilder.h"
#include "scenes/city/CityAdsBuilder.h"
#include "scenes/city/CityAnchorBuilder.h"
#include "scenes/city/CityGroundBuilder.h"
#include "scenes/city/CityInterfaceBuilder.h"
#include "scenes/city/CityLawBuilder.h"
#include "scenes/city/CityLayout.h"
#include "scenes/city/CityMapBuilder.h"
#include "scenes/city/CityShopsBuilder.h"
#include "scenes/city/CitySkyBuilder.h"
#include "scenes/city/CityTrafficBuilder.h"

namespace hs {
class GameObject;
}  // namespace hs

namespace hs::game {
class AudioManager;
class ComponentsController;
class CrashAndReward;
class GamePlayController;
class TutorialPanelController;
}  // namespace hs::game

namespace scenes {

// What a city scene was built from and of, for the builders that add to it.
struct CityBuild {
  // Not a copy: the layout must outlive this struct. CityEdgeBuilder dereferences it without a
  // check.
  const CityLayout* layout = nullptr;
  bool missions = false;
  CityGroundBuilder::Result ground;
  CityAnchorBuilder::Result anchors;
  CityActorBuilder::Result actors;
  CityInterfaceBuilder::Result ui;
  CityTrafficBuilder::Result traffic;
  CityLawBuilder::Result law;
  CitySkyBuilder::Result sky;
  CityShopsBuilder::Result shops;
  CityAdsBuilder::Result ads;
  CityMapBuilder::Result map;
  game::DeliveryObjects deliveries;  // mission city only
  hs::GameObject* gameController = nullptr;
  game::ComponentsController* components = nullptr;
  game::GamePlayController* gamePlay = nullptr;
  game::CrashAndReward* crash = nullptr;
  game::TutorialPanelController* tutorial = nullptr;
  game::AudioManager* audio = nullptr;
};

}  // namespace scenes
