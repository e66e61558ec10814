/*
 * Turns the layout's plain data into named scene objects and returns pointers to them for later
 * builders. Build makes a parent object for most categories and passes one Result through
 * BuildTraffic, BuildZones and BuildSky, which each fill their own fields. Place gives most
 * objects their position and yaw; zones also get a box trigger, and hiding zones a marker. Stop
 * lines, light spots and lamps keep the layout's order, so a layout index also finds the object.
 */
#include "scenes/city/CityAnchorBuilder.h"

#include <cstdio>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "scenes/city/FlatMaterial.h"

namespace scenes {
namespace {

using Spot = CityLayout::Spot;

constexpr float kZoneHeight = 4.f;
constexpr float kMarkerHeight = 6.f;

// The position is set in city coordinates after parenting, so a stop line lands on its layout
// position even though its junction parent has itself been moved.
hs::GameObject* Place(hs::Transform* parent, const std::string& name, const Spot& spot) {
  hs::GameObject* object = hs::GameObject::Create(name, parent);
  object->transform()->SetPosition(spot.position);
  object->transform()->SetEulerAngles({0, spot.yaw, 0});
  return object;
}

hs::GameObject* Group(hs::Scene& scene, const std::string& name) { return scene.CreateGameObject(name); }

std::string Numbered(const char* prefix, size_t i) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02zu", i);
  return prefix + std::string(buffer);
}

// A waypoint list: the loop object with one child per waypoint, in order.
hs::GameObject* Loop(hs::Transform* parent, const CityLayout::Loop& loop) {
  hs::GameObject* object = hs::GameObject::Create(loop.name, parent);
  for (size_t i = 0; i < loop.waypoints.size(); ++i) {
    // The modulo makes the last waypoint face the first and so closes the loop: with four
    // waypoints, index 3 looks at 4 % 4 = 0. An empty list never enters the loop, so the modulo
    // never sees a zero size.
    const hs::Vector3 next = loop.waypoints[(i + 1) % loop.waypoints.size()];
    Place(object->transform(), loop.name + "_" + Numbered("WP", i),
          {loop.waypoints[i], CityLayout::YawOf(next - loop.waypoints[i])});
  }
  return object;
}

CityAnchorBuilder::Zone MakeZone(hs::Transform* parent, const CityLayout::Bay& bay, const std::string& name) {
  CityAnchorBuilder::Zone zone;
  zone.zone = Place(parent, name, {bay.rect.center(), bay.facingYaw});
  auto* trigger = zone.zone->AddComponent<hs::BoxCollider>();
  trigger->SetIsTrigger(true);
  // The zone object is turned to face out; its box is measured in its own axes.
  const bool turned = bay.facingYaw == 90 || bay.facingYaw == 270;
  // Width and depth swap for a quarter turn: a bay 20 wide and 10 deep facing 90 gets a local box
  // of 10 by 20, which covers the bay again once rotated. The test is for exactly 90 or 270, so an
  // equal yaw written as -90 would not swap.
  trigger->SetSize(
      {turned ? bay.rect.depth() : bay.rect.width(), kZoneHeight, turned ? bay.rect.width() : bay.rect.depth()});
  trigger->SetCenter({0, kZoneHeight / 2, 0});
  return zone;
}

hs::GameObject* Marker(hs::Transform* parent, const std::string& name, const std::shared_ptr<hs::Material>& material) {
  hs::GameObject* marker = hs::GameObject::Create(name, parent);
  marker->transform()->SetLocalPosition({0, kMarkerHeight / 2, 0});
  // The y scale is half the marker height, which suits a cylinder mesh two units tall; together
  // with the offset of 3 above, it then stands from the zone's origin up to 6.
  marker->transform()->SetLocalScale({3, kMarkerHeight / 2, 3});
  marker->AddComponent<hs::MeshFilter>()->SetMesh(hs::MeshPrimitives::Cylinder());
  marker->AddComponent<hs::MeshRenderer>()->SetMaterial(material);
  return marker;
}

void BuildTraffic(hs::Scene& scene, const CityLayout& city, CityAnchorBuilder::Result& r) {
  hs::Transform* junctions = Group(scene, "TrafficJunctions")->transform();
  for (const auto& j : city.junctions) r.junctions.push_back(Place(junctions, j.name, {j.position, 0}));
  // Junctions must be placed first, because each stop line finds its parent by index in
  // r.junctions. A line and its light spot are pushed together, so both lists share one index.
  for (const auto& line : city.stopLines) {
    hs::Transform* junction = r.junctions[line.junction]->transform();
    r.stopLines.push_back(Place(junction, line.name, {line.position, CityLayout::YawOf(line.direction)}));
    r.lightSpots.push_back(Place(junction, "Light_" + line.name, line.lightSpot));
  }
  hs::Transform* lanes = Group(scene, "CarLanes")->transform();
  for (const auto& loop : city.carLoops) r.carLanes.push_back(Loop(lanes, loop));
  hs::Transform* walks = Group(scene, "WalkLoops")->transform();
  for (const auto& loop : city.walkLoops) r.walkLoops.push_back(Loop(walks, loop));
  hs::Transform* police = Group(scene, "PoliceSpots")->transform();
  // Counts the spots per road layer with the layer itself as index, so layers must stay within 0
  // to 16. The second spot on layer 12 becomes PoliceSpot_Cat2_2.
  int perLayer[17] = {};
  for (const auto& p : city.policeSpots)
    r.policeSpots.push_back(Place(
        police, "PoliceSpot_Cat" + std::to_string(p.layer - 10) + "_" + std::to_string(++perLayer[p.layer]), p.spot));
}

void BuildZones(hs::Scene& scene, const CityLayout& city, CityAnchorBuilder::Result& r) {
  hs::Transform* zones = Group(scene, "Zones")->transform();
  const auto beacon = FlatMaterial::Make("HideBeacon", {0.2f, 0.6f, 1.f, 0.4f});
  for (const auto& bay : city.bays) {
    switch (bay.kind) {
      case CityLayout::BayKind::Hiding: {
        CityAnchorBuilder::Zone zone = MakeZone(zones, bay, "HidingZone_" + bay.name);
        // Shown only while the police are after the player.
        zone.marker = Marker(zone.zone->transform(), "HideMarker_" + bay.name, beacon);
        zone.marker->SetActive(false);
        r.hidingZones.push_back(zone);
        break;
      }
      case CityLayout::BayKind::BikeShop:
        r.bikeShop = MakeZone(zones, bay, "BikeShopZone");
        break;
      case CityLayout::BayKind::PaintShop:
        r.paintShop = MakeZone(zones, bay, "PaintShopZone");
        break;
    }
  }
}

void BuildSky(hs::Scene& scene, CityAnchorBuilder::Result& r) {
  r.sky = scene.CreateGameObject("Sky");
  r.sky->SetTag("SkyController");
  r.sun = scene.CreateGameObject("Sun");
  r.sun->transform()->SetEulerAngles({50, 330, 0});
  auto* light = r.sun->AddComponent<hs::Light>();
  light->SetType(hs::LightType::Directional);
  light->SetColor({1, 0.96f, 0.88f});
}

}  // namespace

CityAnchorBuilder::Result CityAnchorBuilder::Build(hs::Scene& scene, const CityLayout& city) {
  Result r;
  hs::Transform* refs = Group(scene, "LawfulDirections")->transform();
  // The Result has room for four references, so the layout may list no more. They all sit at the
  // origin and only their yaw carries meaning; a nameless first one becomes cat1Col.
  for (size_t i = 0; i < city.directionReferences.size(); ++i) {
    const auto& ref = city.directionReferences[i];
    r.directionReferences[i] =
        Place(refs, ref.name.empty() ? "cat" + std::to_string(i + 1) + "Col" : ref.name, {{}, ref.yaw});
  }
  hs::Transform* landmarks = Group(scene, "Landmarks")->transform();
  for (const auto& l : city.landmarks) r.landmarks.push_back(Place(landmarks, l.name, l.spot));
  hs::Transform* station = Group(scene, "PoliceStation")->transform();
  r.bikeAtPS = Place(station, "bikeAtPS", city.bikeAtPS);
  r.playerAtPS = Place(station, "playerAtPS", city.playerAtPS);
  BuildTraffic(scene, city, r);
  hs::Transform* lamps = Group(scene, "StreetLamps")->transform();
  for (size_t i = 0; i < city.lamps.size(); ++i)
    r.lamps.push_back(Place(lamps, Numbered("StreetLamp_", i), city.lamps[i]));
  BuildZones(scene, city, r);
  BuildSky(scene, r);
  return r;
}

}  // namespace scenes
