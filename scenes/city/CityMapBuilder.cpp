#include "scenes/city/CityMapBuilder.h"

#include <iterator>
#include <string>

#include "law/PlayerHidingScript.h"
#include "law/PoliceCarController.h"
#include "minimap/MiniMapController.h"
#include "minimap/MinimapCameraMover.h"
#include "minimap/RoadGraph.h"
#include "minimap/RouteGuide.h"
#include "minimap/StayInside.h"
#include "minimap/TargetGuide.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/services/character/ProgressBar.h"
#include "platform/ui/ColourSymbol.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/city/CityBuild.h"
#include "scenes/city/FlatMaterial.h"
#include "scenes/city/StreetDetail.h"
#include "scenes/city/UiFactory.h"

namespace scenes {
namespace {

using UI = UiFactory;

// Markers float just under the minimap camera (at 190), so that the holding sphere around the
// camera's point clamps them sideways, to the edge of the picture.
constexpr float kMarkerHeight = 186.f;
// Tall enough to show over the roofs from across the city.
constexpr float kBeaconHeight = 140.f;

// The route's line on the minimap: under the markers, over everything on the ground.
constexpr float kRouteLineHeight = 150.f;
// The chevrons: just over the road paint.
constexpr float kChevronHeight = 0.05f;
constexpr hs::Color kRouteColor{1.f, 0.55f, 0.05f, 1};

constexpr hs::Color kPickupColor{1.f, 0.82f, 0.1f, 1};
constexpr hs::Color kDeliveryColor{0.25f, 0.95f, 0.35f, 1};
constexpr hs::Color kPlayerColor{0.2f, 0.8f, 1, 1};
constexpr hs::Color kPoliceColor{1, 0.18f, 0.18f, 1};
constexpr hs::Color kHidingColor{0.6f, 0.4f, 0.9f, 1};
constexpr hs::Color kBikeShopColor{0.62f, 0.4f, 0.22f, 1};
constexpr hs::Color kPaintShopColor{0.95f, 0.35f, 0.75f, 1};

// What each mark on the minimap means, in the legend under it.
struct LegendEntry {
  const char* name;
  const char* text;
  hs::Color color;
};
constexpr LegendEntry kLegend[] = {
    {"You", "You", kPlayerColor},
    {"Pickup", "Pickup", kPickupColor},
    {"Delivery", "Delivery", kDeliveryColor},
    {"Route", "Route", kRouteColor},
    {"Police", "Police", kPoliceColor},
    {"HidingBay", "Hiding bay", kHidingColor},
    {"BikeShop", "Bike shop", kBikeShopColor},
    {"PaintShop", "Paint shop", kPaintShopColor},
};
constexpr float kLegendRow = 17.f;
constexpr float kLegendWidth = 104.f;

hs::GameObject* Shape(hs::Transform* parent, const std::string& name, hs::PrimitiveType shape, hs::Color color,
                      hs::Vector3 localPosition, hs::Vector3 localScale) {
  hs::GameObject* object = hs::GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(localPosition);
  object->transform()->SetLocalScale(localScale);
  object->AddComponent<hs::MeshFilter>()->SetMesh(hs::MeshPrimitives::Create(shape));
  object->AddComponent<hs::MeshRenderer>()->SetMaterial(FlatMaterial::Make(name, color));
  return object;
}

// The shape a marker shows on top of its colour while the colour-blind symbols are on.
enum class Symbol { Dot, Cross, Square, Bars, Saltire, Diamond, Tee };

// One white bar of a symbol, in fractions of the marker's disc, turned by `angle` degrees.
void Bar(hs::Transform* symbol, float x, float z, float width, float depth, float angle = 0) {
  hs::GameObject* bar = Shape(symbol, "Bar", hs::PrimitiveType::Cube, hs::Color::white, {x, 0, z}, {width, 1, depth});
  bar->transform()->SetLocalRotation(hs::Quaternion::Euler(0, angle, 0));
  bar->SetLayer(CityActorBuilder::kMinimapLayer);
}

void AddSymbol(hs::GameObject* marker, Symbol kind) {
  hs::GameObject* symbol = hs::GameObject::Create("Symbol", marker->transform());
  // Just above the disc (1 unit thick in its own scale) and wider than it, so that the
  // shape's outline reads on the small map around the coloured disc.
  symbol->transform()->SetLocalPosition({0, 0.6f, 0});
  symbol->transform()->SetLocalScale({2.5f, 1, 2.5f});
  symbol->SetLayer(CityActorBuilder::kMinimapLayer);
  hs::Transform* t = symbol->transform();
  switch (kind) {
    case Symbol::Dot:
      Shape(t, "Dot", hs::PrimitiveType::Cylinder, hs::Color::white, {}, {0.4f, 1, 0.4f})
          ->SetLayer(CityActorBuilder::kMinimapLayer);
      break;
    case Symbol::Cross:
      Bar(t, 0, 0, 0.7f, 0.18f);
      Bar(t, 0, 0, 0.18f, 0.7f);
      break;
    case Symbol::Square:
      Bar(t, 0, 0, 0.45f, 0.45f);
      break;
    case Symbol::Bars:
      Bar(t, 0, 0.14f, 0.65f, 0.14f);
      Bar(t, 0, -0.14f, 0.65f, 0.14f);
      break;
    case Symbol::Saltire:
      Bar(t, 0, 0, 0.7f, 0.16f, 45);
      Bar(t, 0, 0, 0.7f, 0.16f, -45);
      break;
    case Symbol::Diamond:
      Bar(t, 0, 0, 0.42f, 0.42f, 45);
      break;
    case Symbol::Tee:
      Bar(t, 0, 0.22f, 0.65f, 0.16f);
      Bar(t, 0, -0.06f, 0.16f, 0.5f);
      break;
  }
  auto* sw = marker->AddComponent<hs::ColourSymbol>();
  sw->symbol = symbol;
}

// A flat marker for the minimap camera only, held inside the map, with its symbol.
hs::GameObject* Marker(hs::GameObject* owner, hs::Color color, float size, Symbol symbol) {
  if (!owner) return nullptr;
  hs::GameObject* marker = Shape(owner->transform(), owner->name() + "_MapMarker", hs::PrimitiveType::Cylinder, color,
                                 {0, 0, 0}, {size, 0.2f, size});
  marker->transform()->SetPosition({owner->transform()->position().x, kMarkerHeight, owner->transform()->position().z});
  marker->SetLayer(CityActorBuilder::kMinimapLayer);
  marker->AddComponent<game::StayInside>();
  AddSymbol(marker, symbol);
  return marker;
}

// A thin column of light standing on the point, shown and hidden with it.
void Beacon(hs::GameObject* point, hs::Color color) {
  hs::GameObject* beacon = Shape(point->transform(), point->name() + "_Beacon", hs::PrimitiveType::Cylinder, color,
                                 {0, kBeaconHeight / 2, 0}, {0.9f, kBeaconHeight / 2, 0.9f});
  beacon->SetLayer(0);
}

hs::Image* Dot(hs::Transform* parent, const std::string& name, const UI::Layout& layout, hs::Color color) {
  hs::Image* dot = UI::Panel(parent, name, layout, color);
  dot->SetSprite(hs::Sprite::Create(name, hs::Color::white, {18, 18}, hs::SpriteShape::Circle));
  dot->SetRaycastTarget(false);
  return dot;
}

// Beside the minimap's frame, on its left, moving and hiding with it: a column of coloured dots
// and names.
hs::GameObject* BuildLegend(CityBuild& city) {
  constexpr float kHeight = std::size(kLegend) * kLegendRow + 10;
  hs::Image* legend = UI::Panel(city.ui.miniMapPanel->transform(), "MapLegend",
                                UI::At(0, 1, -kLegendWidth - 4, 0, kLegendWidth, kHeight), UI::kPanelColor);
  legend->SetRaycastTarget(false);
  for (size_t i = 0; i < std::size(kLegend); ++i) {
    const float y = -5 - kLegendRow * static_cast<float>(i);
    const std::string name = std::string("Legend_") + kLegend[i].name;
    Dot(legend->transform(), name + "_Dot", UI::At(0, 1, 8, y - 2.5f, 12, 12), kLegend[i].color);
    hs::Text* text =
        UI::Label(legend->transform(), name, UI::At(0, 1, 26, y, kLegendWidth - 30, kLegendRow), kLegend[i].text, 14);
    text->SetAlignment(hs::TextAnchor::MiddleLeft);
  }
  return legend->gameObject();
}

game::MiniMapController* BuildIconPanel(CityBuild& city) {
  // Over the map picture, moving with it between its holders; the map camera's whole view fills
  // it, so a viewport spans the panel once.
  hs::GameObject* panel = UI::Element(city.ui.minMap->transform(), "MapIcons", UI::Fill());
  auto* icons = panel->AddComponent<game::MiniMapController>();
  icons->mapCamera = city.actors.minimapCamera->GetComponent<hs::Camera>();
  icons->playerPos = city.actors.player;
  icons->iconSpread = 1;
  return icons;
}

void AddMarkers(CityBuild& city) {
  // On the map camera, which follows whatever the player moves with: on foot and riding alike.
  // Its disc lies flat under the camera, which looks straight down.
  if (hs::GameObject* you = Marker(city.actors.minimapCamera, kPlayerColor, 10, Symbol::Dot))
    you->transform()->SetLocalEulerAngles({-90, 0, 0});
  for (game::PoliceCarController* car : city.law.policeCars) Marker(car->gameObject(), kPoliceColor, 7, Symbol::Cross);
  for (game::PlayerHidingScript* zone : city.law.hidingZones)
    Marker(zone->gameObject(), kHidingColor, 9, Symbol::Square);
  Marker(city.anchors.bikeShop.zone, kBikeShopColor, 9, Symbol::Bars);
  Marker(city.anchors.paintShop.zone, kPaintShopColor, 9, Symbol::Saltire);
}

// What the arrow keeps clear of: the play interface's panels and buttons. Holders that fill the
// canvas are looked into.
void AddCovers(hs::GameObject* object, game::TargetGuide& guide) {
  if (!object) return;
  auto* rect = object->GetComponent<hs::RectTransform>();
  if (!rect) return;
  const bool fills = rect->anchorMin() == hs::Vector2(0, 0) && rect->anchorMax() == hs::Vector2(1, 1);
  if (!fills) {
    guide.covers.emplace_back(rect);
    return;
  }
  for (hs::Transform* child : object->transform()->children()) AddCovers(child->gameObject(), guide);
}

void AddAllCovers(CityBuild& city, hs::GameObject* legend, game::TargetGuide& guide) {
  const CityInterfaceBuilder::Result& ui = city.ui;
  for (hs::GameObject* o :
       {ui.infoPanel, ui.clock, ui.miniMapPanel, legend, ui.settingsButton, ui.bikeUI, ui.playerController,
        ui.skateBoardController, ui.bikeController, ui.rightNitro, ui.leftNitro, ui.rideButton, ui.missionButton,
        ui.bikeShopOpenButton, ui.paintShopOpenButton, ui.missionInfoLayer})
    AddCovers(o, guide);
  if (!ui.stars.empty()) AddCovers(ui.stars.front()->transform()->parent()->gameObject(), guide);
  for (hs::ProgressBar* bar : {ui.offRoadBar, ui.wrongWayBar, ui.hideBar})
    if (bar) AddCovers(bar->gameObject(), guide);
}

// A pointer and a distance plate; the guide moves the holder and turns the pointer.
hs::GameObject* Pointer(hs::Transform* layer, const std::string& name, hs::RectTransform** pointer, hs::Text** text) {
  hs::GameObject* holder = UI::Element(layer, name, UI::At(0.5f, 0.5f, 0, 0, 92, 90));
  hs::Image* shape = UI::Panel(holder->transform(), "Pointer", UI::At(0.5f, 0.5f, 0, 10, 46, 46), kPickupColor);
  shape->SetSprite(hs::Sprite::Create(name + "Pointer", hs::Color::white, {46, 46}, hs::SpriteShape::Triangle));
  shape->SetRaycastTarget(false);
  hs::Image* plate =
      UI::Panel(holder->transform(), "DistancePlate", UI::At(0.5f, 0.5f, 0, -30, 92, 28), UI::kPanelColor);
  plate->SetRaycastTarget(false);
  *text = UI::Label(plate->transform(), "Distance", UI::Fill(), "", 20);
  if (pointer) *pointer = shape->rectTransform();
  holder->SetActive(false);
  return holder;
}

// The off-screen arrow and the marker over a target in view, over the play interface.
void BuildPointers(CityBuild& city, game::TargetGuide& guide) {
  hs::GameObject* layer = UI::Element(city.ui.playOverlayLayer->transform(), "TargetArrowLayer", UI::Fill());
  hs::RectTransform* pointer = nullptr;
  hs::Text* distance = nullptr;
  guide.arrow = Pointer(layer->transform(), "TargetArrow", &pointer, &distance);
  guide.pointer = pointer;
  guide.distanceText = distance;
  hs::Text* seenDistance = nullptr;
  // Pointing down onto the target.
  guide.seenMarker = Pointer(layer->transform(), "TargetMarker", &pointer, &seenDistance);
  pointer->transform()->SetLocalEulerAngles({0, 0, 180});
  guide.seenDistanceText = seenDistance;
}

game::TargetGuide* BuildGuide(hs::Scene& scene, CityBuild& city, hs::GameObject* legend) {
  auto* guide = scene.CreateGameObject("TargetGuide")->AddComponent<game::TargetGuide>();
  guide->mapMover = city.actors.minimapCamera->GetComponent<game::MinimapCameraMover>();
  const game::DeliveryObjects& d = city.deliveries;
  for (hs::GameObject* point : d.pickupPoints) {
    Beacon(point, kPickupColor);
    Marker(point, kPickupColor, 9, Symbol::Diamond);
    guide->targets.emplace_back(point);
  }
  for (hs::GameObject* point : d.endPoints) {
    Beacon(point, kDeliveryColor);
    Marker(point, kDeliveryColor, 9, Symbol::Tee);
    guide->targets.emplace_back(point);
  }
  BuildPointers(city, *guide);
  AddAllCovers(city, legend, *guide);
  return guide;
}

hs::MeshFilter* RouteDrawing(hs::Scene& scene, const std::string& name, float height, int layer) {
  hs::GameObject* object = scene.CreateGameObject(name);
  object->transform()->SetPosition({0, height, 0});
  auto* filter = object->AddComponent<hs::MeshFilter>();
  auto* renderer = object->AddComponent<hs::MeshRenderer>();
  renderer->SetMaterial(FlatMaterial::Make(name, kRouteColor));
  renderer->SetCastShadows(false);
  object->SetLayer(layer);
  object->SetActive(false);
  return filter;
}

void BuildRouteGuide(hs::Scene& scene, CityBuild& city, game::TargetGuide& targets) {
  auto* route = targets.gameObject()->AddComponent<game::RouteGuide>();
  route->targetGuide = &targets;
  targets.route = route;
  route->routeLine = RouteDrawing(scene, "RouteLine", kRouteLineHeight, CityActorBuilder::kMinimapLayer);
  route->chevrons = RouteDrawing(scene, "RouteChevrons", kChevronHeight, StreetDetail::kLayer);
  route->SetGraph(CityMapBuilder::RoadGraphOf(*city.layout));
}

}  // namespace

void CityMapBuilder::AddCover(const Result& map, hs::GameObject* element) {
  if (map.guide) AddCovers(element, *map.guide);
}

game::RoadGraph CityMapBuilder::RoadGraphOf(const CityLayout& layout) {
  game::RoadGraph graph;
  graph.roadWidth = layout.roadWidth;
  graph.laneOffset = layout.roadWidth / 4;
  for (const CityLayout::Street& s : layout.streets) {
    const bool alongX = s.axis == CityLayout::Axis::EastWest;
    graph.streets.push_back({alongX, s.at, s.from, s.to, (alongX ? s.direction.x : s.direction.z) >= 0 ? 1 : -1});
  }
  for (const CityLayout::Junction& j : layout.junctions)
    graph.junctions.push_back({j.position, j.ewStreet, j.nsStreet});
  return graph;
}

CityMapBuilder::Result CityMapBuilder::Build(hs::Scene& scene, CityBuild& city) {
  Result r;
  r.icons = BuildIconPanel(city);
  AddMarkers(city);
  hs::GameObject* legend = BuildLegend(city);
  if (!city.missions) return r;
  r.guide = BuildGuide(scene, city, legend);
  BuildRouteGuide(scene, city, *r.guide);
  return r;
}

}  // namespace scenes
