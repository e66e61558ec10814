#include "scenes/city/CityMapBuilder.h"

#include <string>

#include "law/PlayerHidingScript.h"
#include "law/PoliceCarController.h"
#include "minimap/MiniMapController.h"
#include "minimap/MinimapCameraMover.h"
#include "minimap/StayInside.h"
#include "minimap/TargetGuide.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/ColourSymbol.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SymbolSprites.h"
#include "platform/ui/Text.h"
#include "scenes/city/CityBuild.h"
#include "scenes/city/FlatMaterial.h"
#include "scenes/city/UiFactory.h"

namespace scenes {
namespace {

using UI = UiFactory;

// Markers float just under the minimap camera (at 190), so that the holding sphere around the
// camera's point clamps them sideways, to the edge of the picture.
constexpr float kMarkerHeight = 186.f;
// Tall enough to show over the roofs from across the city.
constexpr float kBeaconHeight = 140.f;

// Canvas units kept free around the arrow's band: the score line above, the stick and the
// riding controls below, the minimap on the right.
constexpr float kArrowTopGap = 120.f;
constexpr float kArrowBottomGap = 250.f;
constexpr float kArrowSideGap = 10.f;
constexpr float kArrowMapGap = 240.f;

constexpr hs::Color kPickupColor{1.f, 0.82f, 0.1f, 1};
constexpr hs::Color kDeliveryColor{0.25f, 0.95f, 0.35f, 1};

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
  hs::GameObject* bar =
      Shape(symbol, "Bar", hs::PrimitiveType::Cube, hs::Color::white, {x, 0, z}, {width, 1, depth});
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
void Marker(hs::GameObject* owner, hs::Color color, float size, Symbol symbol) {
  if (!owner) return;
  hs::GameObject* marker = Shape(owner->transform(), owner->name() + "_MapMarker", hs::PrimitiveType::Cylinder, color,
                                 {0, 0, 0}, {size, 0.2f, size});
  marker->transform()->SetPosition({owner->transform()->position().x, kMarkerHeight, owner->transform()->position().z});
  marker->SetLayer(CityActorBuilder::kMinimapLayer);
  marker->AddComponent<game::StayInside>();
  AddSymbol(marker, symbol);
}

// A thin column of light standing on the point, shown and hidden with it.
void Beacon(hs::GameObject* point, hs::Color color) {
  hs::GameObject* beacon = Shape(point->transform(), point->name() + "_Beacon", hs::PrimitiveType::Cylinder, color,
                                 {0, kBeaconHeight / 2, 0}, {0.9f, kBeaconHeight / 2, 0.9f});
  beacon->SetLayer(0);
}

hs::Image* IconTemplate(hs::Transform* panel, const std::string& name, hs::Color color) {
  hs::Image* icon = UI::Panel(panel, name, UI::At(0, 0, 0, 0, 18, 18), color);
  icon->SetSprite(hs::Sprite::Create(name, hs::Color::white, {18, 18}, hs::SpriteShape::Circle));
  icon->SetRaycastTarget(false);
  icon->rectTransform()->SetPivot({0.5f, 0.5f});
  icon->gameObject()->SetActive(false);
  return icon;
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
  Marker(city.actors.player, {0.2f, 0.8f, 1, 1}, 7, Symbol::Dot);
  for (game::PoliceCarController* car : city.law.policeCars)
    Marker(car->gameObject(), {0.2f, 0.35f, 1, 1}, 6, Symbol::Cross);
  for (game::PlayerHidingScript* zone : city.law.hidingZones)
    Marker(zone->gameObject(), {0.6f, 0.4f, 0.9f, 1}, 8, Symbol::Square);
  Marker(city.anchors.bikeShop.zone, {1, 0.5f, 0.1f, 1}, 8, Symbol::Bars);
  Marker(city.anchors.paintShop.zone, {0.9f, 0.3f, 0.7f, 1}, 8, Symbol::Saltire);
}

// The off-screen arrow: a holder moved to the screen's edge, a pointer turned in it, the distance.
void BuildArrow(CityBuild& city, game::TargetGuide& guide) {
  // The band between the score line and the bottom controls, clear of the minimap.
  hs::GameObject* layer = UI::Element(city.ui.playOverlayLayer->transform(), "TargetArrowLayer", UI::Fill());
  auto* band = layer->GetComponent<hs::RectTransform>();
  band->SetSizeDelta({-2 * kArrowSideGap - kArrowMapGap, -kArrowTopGap - kArrowBottomGap});
  band->SetAnchoredPosition({-kArrowMapGap / 2, (kArrowBottomGap - kArrowTopGap) / 2});
  hs::GameObject* arrow = UI::Element(layer->transform(), "TargetArrow", UI::At(0.5f, 0.5f, 0, 0, 90, 90));
  hs::Image* pointer = UI::Panel(arrow->transform(), "Pointer", UI::At(0.5f, 0.5f, 0, 10, 46, 46), kPickupColor);
  pointer->SetSprite(hs::Sprite::Create("TargetPointer", hs::Color::white, {46, 46}, hs::SpriteShape::Triangle));
  pointer->SetRaycastTarget(false);
  hs::Image* plate =
      UI::Panel(arrow->transform(), "DistancePlate", UI::At(0.5f, 0.5f, 0, -30, 92, 28), UI::kPanelColor);
  plate->SetRaycastTarget(false);
  guide.distanceText = UI::Label(plate->transform(), "Distance", UI::Fill(), "", 20);
  guide.arrow = arrow;
  guide.pointer = pointer->rectTransform();
  arrow->SetActive(false);
}

game::TargetGuide* BuildGuide(hs::Scene& scene, CityBuild& city, game::MiniMapController& icons) {
  auto* guide = scene.CreateGameObject("TargetGuide")->AddComponent<game::TargetGuide>();
  guide->mapMover = city.actors.minimapCamera->GetComponent<game::MinimapCameraMover>();
  hs::Image* pickupIcon = IconTemplate(icons.transform(), "PickupIcon", kPickupColor);
  hs::Image* deliveryIcon = IconTemplate(icons.transform(), "DeliveryIcon", kDeliveryColor);
  // With the colour-blind symbols the two kinds of target differ in shape too.
  auto* symbols = icons.gameObject()->AddComponent<hs::SymbolSprites>();
  symbols->table = {
      {pickupIcon->sprite(), hs::Sprite::Create("PickupIconSymbol", hs::Color::white, {22, 22}, hs::SpriteShape::Triangle)},
      {deliveryIcon->sprite(), hs::Sprite::Create("DeliveryIconSymbol", hs::Color::white, {22, 22}, hs::SpriteShape::Star)},
  };
  const game::DeliveryObjects& d = city.deliveries;
  for (hs::GameObject* point : d.pickupPoints) {
    Beacon(point, kPickupColor);
    Marker(point, kPickupColor, 9, Symbol::Diamond);
    guide->targets.emplace_back(point);
    guide->icons.emplace_back(pickupIcon);
  }
  for (hs::GameObject* point : d.endPoints) {
    Beacon(point, kDeliveryColor);
    Marker(point, kDeliveryColor, 9, Symbol::Tee);
    guide->targets.emplace_back(point);
    guide->icons.emplace_back(deliveryIcon);
  }
  BuildArrow(city, *guide);
  return guide;
}

}  // namespace

CityMapBuilder::Result CityMapBuilder::Build(hs::Scene& scene, CityBuild& city) {
  Result r;
  r.icons = BuildIconPanel(city);
  AddMarkers(city);
  if (city.missions) r.guide = BuildGuide(scene, city, *r.icons);
  return r;
}

}  // namespace scenes
