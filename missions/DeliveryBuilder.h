#pragma once
#include <string>
#include <vector>

#include "base/GameNamespace.h"
#include "platform/math/Vector3.h"

namespace hs {
class Button;
class GameObject;
class Scene;
class Transform;
}  // namespace hs

namespace hs::game {

class SetPickupAndEndPoints;
class TimeController;

// One delivery route as the city lays it out: where the pizza is picked up, where it is
// delivered and where the customer waits.
struct DeliveryRoute {
  std::string name;  // unique within the city; the route's objects are named after it
  Vector3 pickup, end, customer;
};

// What the mission city hands to the deliveries.
struct DeliverySetup {
  std::vector<DeliveryRoute> routes;       // in route-index order, at most eight
  std::vector<GameObject*> pizzaCarriers;  // bike model and walking figure: each gets a pizza box
  // Parents on the play screen's canvas, whose sibling order is its drawing order: the clock and
  // the score line go with the play interface, the scoreboard and the shops' score panel with the
  // other panels (over the play interface, under the menus and fades). Both may be the canvas.
  Transform* infoLayer = nullptr;
  Transform* panelLayer = nullptr;
};

// What the deliveries built, for the city to wire into the other subsystems.
struct DeliveryObjects {
  std::vector<GameObject*> pickupPoints, endPoints, customers;  // by route index
  SetPickupAndEndPoints* missionKeeper = nullptr;
  TimeController* timeController = nullptr;
  GameObject* clock = nullptr;           // holds the clock and the countdown with their frames
  GameObject* scorePanel = nullptr;      // the scoreboard: the game controller's scorePanel
  Button* closeScoreButton = nullptr;    // on the scoreboard, for CloseScorePanel
  GameObject* scoreLine = nullptr;       // "InfoPanel": the always-visible score line
  GameObject* shopScorePanel = nullptr;  // the shops show it while open
};

// Builds the deliveries of the mission city: the route objects (pickup points tagged
// "PickupPoint", end points "EndPoint", customers "Customers", created route by route so that the
// tag lookups match them by index, all active at load), the customers' animation and pizza, the
// pizza boxes, the mission keeper, the countdown with the clock ("Time", "CountDown" and their
// frames), the scoreboard panel, the score line and the shops' score panel.
DeliveryObjects BuildDeliveries(Scene& scene, const DeliverySetup& setup);

// A profile score panel (level, rank, money, skill) under `parent`, filled when it opens.
GameObject* BuildProfileScorePanel(Transform* parent);

}  // namespace hs::game
