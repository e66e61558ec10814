#include "scenes/city/CityLawBuilder.h"

#include <string>

#include "law/IllegalRideDetection.h"
#include "law/PlayerHidingScript.h"
#include "law/PoliceCarController.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "rides/FallRecovery.h"
#include "platform/runtime/Scene.h"
#include "platform/services/character/ProgressBar.h"
#include "scenes/city/CityBuild.h"
#include "scenes/city/CityEdgeBuilder.h"
#include "scenes/city/FlatMaterial.h"
#include "scenes/city/PoliceCarBuilder.h"

namespace scenes {
namespace {

constexpr float kPoliceFallHeight = -0.5f;

// A hiding zone reads as a shelter: a roof on four posts over its lot, clear of the riders.
constexpr float kShelterHeight = 5.f;

// Both rides get the same two bars and the same four reference transforms, so the detectors share
// their display. The anchors must hold at least four references, in the order the detector's
// fields expect.
game::IllegalRideDetection* AddDetection(hs::GameObject* ride, const CityBuild& city) {
  auto* d = ride->AddComponent<game::IllegalRideDetection>();
  d->OffRoadPb = city.ui.offRoadBar;
  d->WrongWayDrivingPb = city.ui.wrongWayBar;
  const auto& refs = city.anchors.directionReferences;
  d->cat1Col = refs[0]->transform();
  d->cat2Col = refs[1]->transform();
  d->cat3Col = refs[2]->transform();
  d->cat4Col = refs[3]->transform();
  return d;
}

void BuildPolice(hs::Scene& scene, const CityBuild& city, CityLawBuilder::Result& r) {
  hs::Transform* fleet = scene.CreateGameObject("PoliceCars")->transform();
  int perLayer[17] = {};
  for (const CityLayout::PoliceSpot& p : city.layout->policeSpots) {
    const int category = p.layer - 10;
    const std::string name = "PoliceCar_Cat" + std::to_string(category) + "_" + std::to_string(++perLayer[p.layer]);
    hs::GameObject* car = PoliceCarBuilder::Build(fleet, name, category, p.spot);
    // A car pushed off the world in a chase comes back on the nearest road, as every vehicle does.
    // Its body stands on the road (a little below it when settled): sunk half a metre it is
    // pushed through the road, by a car landing on it, and is put back at once.
    CityEdgeBuilder::AddFallRecovery(car, *city.layout);
    car->GetComponent<game::FallRecovery>()->fallHeight = kPoliceFallHeight;
    r.policeCars.push_back(car->GetComponent<game::PoliceCarController>());
  }
}

void BuildShelter(hs::Transform* zone, const CityLayout::Bay& bay) {
  static const auto roof = FlatMaterial::Make("ShelterRoof", {0.35f, 0.33f, 0.3f});
  static const auto post = FlatMaterial::Make("ShelterPost", {0.5f, 0.48f, 0.45f});
  // The zone object faces out of the bay; its own axes measure the lot.
  const bool turned = bay.facingYaw == 90 || bay.facingYaw == 270;
  // A bay 20 m along x and 10 m along z that faces 90 has a lot 10 wide and 20 deep in the zone's
  // own axes.
  const float w = turned ? bay.rect.depth() : bay.rect.width();
  const float d = turned ? bay.rect.width() : bay.rect.depth();
  auto part = [&](const std::string& name, const auto& material, hs::Vector3 at, hs::Vector3 size) {
    hs::GameObject* g = hs::GameObject::Create(name, zone);
    g->transform()->SetLocalPosition(at);
    g->transform()->SetLocalScale(size);
    g->AddComponent<hs::MeshFilter>()->SetMesh(hs::MeshPrimitives::Cube());
    g->AddComponent<hs::MeshRenderer>()->SetMaterial(material);
  };
  part("ShelterRoof", roof, {0, kShelterHeight, 0}, {w, 0.3f, d});
  for (int corner = 0; corner < 4; ++corner) {
    // Bit 0 of the corner picks the x side and bit 1 the z side. Post centres stand 0.3 m in from
    // the roof's edges, which keeps the 0.3 m thick posts wholly under it.
    const float x = (corner % 2 ? 0.5f : -0.5f) * (w - 0.6f);
    const float z = (corner / 2 ? 0.5f : -0.5f) * (d - 0.6f);
    part("ShelterPost" + std::to_string(corner), post, {x, kShelterHeight / 2, z}, {0.3f, kShelterHeight, 0.3f});
  }
}

void BuildHiding(const CityBuild& city, CityLawBuilder::Result& r) {
  std::vector<const CityLayout::Bay*> bays;
  for (const CityLayout::Bay& bay : city.layout->bays)
    if (bay.kind == CityLayout::BayKind::Hiding) bays.push_back(&bay);
  const auto& zones = city.anchors.hidingZones;
  // Zones and hiding bays are paired by position, so both lists must keep the same order. A zone
  // without a matching bay still gets its script, but no shelter.
  for (size_t z = 0; z < zones.size(); ++z) {
    auto* hiding = zones[z].zone->AddComponent<game::PlayerHidingScript>();
    hiding->playerHouseGround = zones[z].marker;
    if (z < bays.size()) BuildShelter(zones[z].zone->transform(), *bays[z]);
    r.hidingZones.push_back(hiding);
  }
}

}  // namespace

CityLawBuilder::Result CityLawBuilder::Build(hs::Scene& scene, CityBuild& city) {
  Result r;
  // The bike hands its front wheel to its detector when it starts, the skateboard its front-left.
  r.bikeDetection = AddDetection(city.actors.bike, city);
  r.skateboardDetection = AddDetection(city.actors.skateboard, city);
  BuildPolice(scene, city, r);
  BuildHiding(city, r);
  return r;
}

}  // namespace scenes
