#include "scenes/city/CityTrafficBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/math/Quaternion.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/services/carkit/CarController.h"
#include "platform/services/carkit/WaypointCircuit.h"
#include "platform/services/carkit/WaypointProgressTracker.h"
#include "platform/ui/Text.h"
#include "rides/FallRecovery.h"
#include "scenes/city/CityBuild.h"
#include "scenes/city/CityEdgeBuilder.h"
#include "scenes/city/ClosedPath.h"
#include "scenes/city/TrafficArt.h"
#include "scenes/city/UiFactory.h"
#include "traffic/IndividualLightController.h"
#include "traffic/PedestrianKnockdown.h"
#include "traffic/PlayerNavigation.h"
#include "traffic/PlayerNavigationPedestrian.h"
#include "traffic/TrafficCollider.h"
#include "traffic/TrafficController.h"
#include "traffic/TrafficLevelOfDetail.h"
#include "traffic/TrafficPopulation.h"

namespace scenes {
namespace {

// Cars keep at least this much lane each, so even a crowded city starts without overlaps.
constexpr float kCarRoom = 7.f;
// Cars start this far past a loop's corner, on a straight.
constexpr float kCarStartOffset = 20.f;
// Footpath rings: one person per this many metres before the next ring is opened, and at most
// one per the second figure.
constexpr float kWalkerSpread = 20.f;
constexpr float kWalkerRoom = 2.f;
constexpr float kWaypointStep = 40.f;
constexpr float kParkMargin = 6.f;

// Spreads `count` items over slots of the given lengths, one per `room` metres at most, filling
// the least crowded slot first. Returns the count per slot (fewer in all when there is no room).
std::vector<int> Spread(const std::vector<float>& lengths, int count, float room) {
  std::vector<int> counts(lengths.size(), 0);
  for (int n = 0; n < count; ++n) {
    int best = -1;
    for (size_t i = 0; i < lengths.size(); ++i) {
      if (static_cast<float>(counts[i] + 1) * room > lengths[i]) continue;
      if (best < 0 || (counts[i] + 1) / lengths[i] < (counts[static_cast<size_t>(best)] + 1) / lengths[best]) best = i;
    }
    if (best < 0) break;
    ++counts[static_cast<size_t>(best)];
  }
  return counts;
}

// The first distance along the lane from `wanted` whose point keeps a car's room from every taken
// spot; false when the whole lane is taken.
bool FreeStart(const ClosedPath& lane, float wanted, const std::vector<hs::Vector3>& taken, float& at) {
  for (float d = 0; d < lane.length(); d += 1.f) {
    const hs::Vector3 p = lane.PointAt(wanted + d);
    const bool clear = std::none_of(taken.begin(), taken.end(), [&](const hs::Vector3& t) {
      return hs::Vector3::Distance(hs::Vector3(p.x, 0, p.z), hs::Vector3(t.x, 0, t.z)) < kCarRoom;
    });
    if (!clear) continue;
    at = std::fmod(wanted + d, lane.length());
    return true;
  }
  return false;
}

// The other lane of a car loop: the loop's rectangle mirrored across its street centre lines.
ClosedPath OtherLane(const CityLayout::Loop& loop, float lane) {
  return ClosedPath::AroundRect(loop.rect.Inset(loop.clockwise ? -lane : lane), loop.clockwise, kWaypointStep);
}

hs::GameObject* Group(hs::Scene& scene, const std::string& name) { return scene.CreateGameObject(name); }

// A person who still falls below the ground is put back where they walk, on their own part of
// the navigation mesh (the nearest road would leave a footpath walker stranded in the traffic):
// on the nearest side of their ring, or at their starting spot.
void AddWalkRecovery(hs::GameObject* person, const std::vector<hs::Vector3>& ring) {
  auto* recovery = person->AddComponent<game::FallRecovery>();
  for (size_t i = 0; i < ring.size(); ++i) {
    recovery->roadStarts.push_back(ring[i]);
    recovery->roadEnds.push_back(ring[(i + 1) % ring.size()]);
  }
}

// Walkers going opposite ways round a block keep to lines this far either side of the
// footpath's middle; a bay cut into the footpath keeps its waypoints this far away.
constexpr float kSideOffset = 0.75f;
constexpr float kBayMargin = 1.f;
constexpr float kSpotStep = 1.f;
constexpr float kCornerCosine = 0.99f;
constexpr float kPersonRadius = 0.3f;
constexpr float kPersonHeight = 1.8f;

bool InBay(const CityLayout& layout, const hs::Vector3& p) {
  for (const CityLayout::Bay& bay : layout.bays)
    if (bay.rect.Inset(-kBayMargin).Contains(p.x, p.z)) return true;
  return false;
}

// A line round a block in one direction, as points a little apart, without those in a bay,
// starting just past the bay (when there is one) so that the bay lies between its last point and
// its first. True when a bay cut the line.
bool FootpathLine(const CityLayout& layout, const CityRect& rect, bool clockwise, std::vector<hs::Vector3>& out) {
  const ClosedPath dense = ClosedPath::AroundRect(rect, clockwise, kSpotStep);
  const std::vector<hs::Vector3>& all = dense.points();
  size_t first = 0;
  bool cut = false;
  for (size_t k = 0; k < all.size(); ++k)
    if (InBay(layout, all[k]) && !InBay(layout, all[(k + 1) % all.size()])) {
      first = (k + 1) % all.size();
      cut = true;
    }
  out.clear();
  for (size_t k = 0; k < all.size(); ++k) {
    const hs::Vector3& p = all[(first + k) % all.size()];
    if (!InBay(layout, p)) out.push_back(p);
  }
  return cut;
}

// Keeps the first and last points, every corner (a path to a point beyond a corner would cut it
// and bring both lines together there) and enough between for points at most `step` apart.
std::vector<hs::Vector3> Thinned(const std::vector<hs::Vector3>& points, float step) {
  std::vector<hs::Vector3> kept;
  float along = step;
  for (size_t k = 0; k < points.size(); ++k) {
    if (k > 0) along += hs::Vector3::Distance(points[k], points[k - 1]);
    const bool corner = k > 0 && k + 1 < points.size() &&
                        hs::Vector3::Dot((points[k] - points[k - 1]).normalized(),
                                         (points[k + 1] - points[k]).normalized()) < kCornerCosine;
    if (along < step && !corner && k + 1 < points.size()) continue;
    kept.push_back(points[k]);
    along = 0;
  }
  return kept;
}

// The walking loops of a block. People keep to their right: those going round counter-clockwise
// on the line nearer the road, the others on the line nearer the buildings, so no two meet
// head-on. Where a bay cuts the footpath the two lines join at its edges into one loop: out along
// one line to the bay, back along the other.
std::vector<ClosedPath> WalkLoops(const CityLayout& layout, const CityRect& outer) {
  const float middle = layout.footpathWidth / 2;
  std::vector<hs::Vector3> roadSide, houseSide;
  const bool cut = FootpathLine(layout, outer.Inset(middle - kSideOffset), false, roadSide) |
                   FootpathLine(layout, outer.Inset(middle + kSideOffset), true, houseSide);
  if (!cut) return {ClosedPath(Thinned(roadSide, kWaypointStep)), ClosedPath(Thinned(houseSide, kWaypointStep))};
  std::vector<hs::Vector3> loop = Thinned(roadSide, kWaypointStep);
  for (const hs::Vector3& p : Thinned(houseSide, kWaypointStep)) loop.push_back(p);
  return {ClosedPath(loop)};
}

// People per ring: the first rings take them at a comfortable spacing before a further ring
// opens; any left over are spread at the closer spacing over all rings.
std::vector<int> WalkerCounts(const std::vector<float>& rings, int total) {
  std::vector<int> counts(rings.size(), 0);
  int left = total;
  for (size_t i = 0; i < rings.size() && left > 0; ++i) {
    counts[i] = std::min(left, static_cast<int>(rings[i] / kWalkerSpread));
    left -= counts[i];
  }
  if (left <= 0) return counts;
  std::vector<float> lengths;
  for (size_t i = 0; i < rings.size(); ++i) lengths.push_back(rings[i] - static_cast<float>(counts[i]) * kWalkerRoom);
  const std::vector<int> more = Spread(lengths, left, kWalkerRoom);
  for (size_t i = 0; i < rings.size(); ++i) counts[i] += more[i];
  return counts;
}

// People are solid to the player: a kinematic body the agent moves, a capsule the rides hit, and a
// fall when a ride hits them at speed.
void MakeSolid(hs::GameObject* person) {
  auto* body = person->AddComponent<hs::Rigidbody>();
  body->SetIsKinematic(true);
  auto* capsule = person->AddComponent<hs::CapsuleCollider>();
  capsule->SetRadius(kPersonRadius);
  capsule->SetHeight(kPersonHeight);
  capsule->SetCenter({0, kPersonHeight / 2, 0});
  person->SetLayer(CityTrafficBuilder::kPeopleLayer);
  person->AddComponent<game::PedestrianKnockdown>();
}

// A person on the footpath with their navigation agent.
hs::GameObject* AddWalker(hs::Transform* people, const TrafficArt& art, const std::string& name,
                          const hs::Vector3& at, int id) {
  hs::GameObject* person = art.Figure(people, name, at, id);
  auto* agent = person->AddComponent<hs::NavMeshAgent>();
  agent->SetSpeed(1.2f + 0.1f * static_cast<float>(id % 5));
  agent->SetRadius(0.3f);
  agent->SetHeight(1.8f);
  agent->SetAcceleration(4.f);
  agent->SetAngularSpeed(360.f);
  agent->SetAreaMask(1 << hs::NavMesh::kFootpath);
  MakeSolid(person);
  return person;
}

}  // namespace

CityTrafficBuilder::Result CityTrafficBuilder::Build(hs::Scene& scene, CityBuild& city) {
  Result r;
  // A car's sensor sees other cars' bodies, never their sensors: two cars never hold each other.
  hs::Physics::IgnoreLayerCollision(TrafficArt::kSensorLayer, TrafficArt::kSensorLayer);
  hs::Physics::IgnoreLayerCollision(kPeopleLayer, kTrafficLayer);
  const TrafficArt art;
  hs::GameObject* controller = Group(scene, "TrafficController");
  r.controller = controller->AddComponent<game::TrafficController>();
  // The phase timer is kept up to date but not shown to the player.
  hs::Text* timer = UiFactory::Label(city.ui.canvas->transform(), "TrafficTimer", UiFactory::At(1, 1, -8, -8, 160, 30),
                                     "Time: 0", 18);
  timer->SetEnabled(false);
  r.controller->time = timer;
  AddJunctions(scene, city, art, r);
  AddCars(scene, city, art, r);
  AddWalkers(scene, city, art, r);
  AddWanderers(scene, city, art, r);
  auto* detail = controller->AddComponent<game::TrafficLevelOfDetail>();
  for (hs::GameObject* car : r.cars) detail->cars.emplace_back(car->GetComponent<hs::CarController>());
  return r;
}

void CityTrafficBuilder::AddJunctions(hs::Scene& scene, const CityBuild& city, const TrafficArt& art, Result& r) {
  hs::Transform* lines = Group(scene, "StopLines")->transform();
  hs::Transform* lights = Group(scene, "TrafficLights")->transform();
  int index = 0;
  for (const CityLayout::StopLine& line : city.layout->stopLines) {
    const std::string k = std::to_string(line.category);
    hs::GameObject* trigger = hs::GameObject::Create(line.name, lines);
    trigger->SetTag("Cat" + k + "Col");
    trigger->transform()->SetPositionAndRotation(line.position + hs::Vector3(0, line.size.y / 2, 0),
                                                 hs::Quaternion::Euler(0, CityLayout::YawOf(line.direction), 0));
    auto* volume = trigger->AddComponent<hs::BoxCollider>();
    volume->SetIsTrigger(true);
    volume->SetSize(line.size);
    r.stopLines.push_back(trigger->AddComponent<game::TrafficCollider>());
    r.lights.push_back(art.LightHead(lights, "TrafficLight_" + std::to_string(index++), line.lightSpot.position,
                                     line.lightSpot.yaw, line.category));
  }
}

void CityTrafficBuilder::AddCars(hs::Scene& scene, const CityBuild& city, const TrafficArt& art, Result& r) {
  const CityLayout& layout = *city.layout;
  std::vector<ClosedPath> lanes;
  for (const CityLayout::Loop& loop : layout.carLoops) lanes.emplace_back(loop.waypoints);
  for (const CityLayout::Loop& loop : layout.carLoops) lanes.push_back(OtherLane(loop, layout.roadWidth / 4));
  std::vector<float> lengths;
  for (const ClosedPath& lane : lanes) lengths.push_back(lane.length());
  const std::vector<int> counts = Spread(lengths, game::TrafficPopulation::Scale(kCars), kCarRoom);
  // Loops that share a street share its lanes: every start keeps clear of the starts before it,
  // of the parked police cars and of the bike.
  std::vector<hs::Vector3> taken{layout.bike.position};
  for (const CityLayout::PoliceSpot& p : layout.policeSpots) taken.push_back(p.spot.position);
  hs::Transform* parent = Group(scene, "AICars")->transform();
  int paint = 0;
  for (size_t i = 0; i < lanes.size(); ++i) {
    const ClosedPath& lane = lanes[i];
    for (int c = 0; c < counts[i]; ++c) {
      const float wanted = kCarStartOffset + lane.length() * static_cast<float>(c) / static_cast<float>(counts[i]);
      float at = 0;
      if (!FreeStart(lane, wanted, taken, at)) continue;
      taken.push_back(lane.PointAt(at));
      const hs::Vector3 start = lane.PointAt(at) + hs::Vector3(0, TrafficArt::kCarRideHeight, 0);
      const std::string name = "AICar_" + std::to_string(r.cars.size());
      // Each car's route starts where the car does, so restarting it sends the car on from its start.
      hs::GameObject* car = art.Car(parent, name, start, CityLayout::YawOf(lane.DirectionAt(at)), paint++);
      car->SetLayer(kTrafficLayer);
      auto* route = car->AddComponent<hs::WaypointCircuit>();
      route->SetPoints(lane.StartingAt(at));
      car->GetComponent<hs::WaypointProgressTracker>()->SetCircuit(route);
      // A car that still falls below the ground is put back on its wheels on the nearest road.
      CityEdgeBuilder::AddFallRecovery(car, layout);
      car->GetComponent<game::FallRecovery>()->lift = TrafficArt::kCarRideHeight;
      r.cars.push_back(car);
    }
  }
}

void CityTrafficBuilder::AddWalkers(hs::Scene& scene, const CityBuild& city, const TrafficArt& art, Result& r) {
  const CityLayout& layout = *city.layout;
  // The blocks of the authored walks first, then the other blocks for larger crowds.
  std::vector<const CityLayout::Block*> blocks;
  for (const CityLayout::Loop& loop : layout.walkLoops)
    if (!loop.waypoints.empty()) blocks.push_back(layout.BlockAt(loop.col, loop.row));
  for (const CityLayout::Block& b : layout.blocks)
    if (std::find(blocks.begin(), blocks.end(), &b) == blocks.end()) blocks.push_back(&b);
  std::vector<float> rings;
  for (const CityLayout::Block* b : blocks)
    rings.push_back(ClosedPath::AroundRect(b->outer.Inset(layout.footpathWidth / 2), false, kWaypointStep).length());
  const std::vector<int> counts = WalkerCounts(rings, game::TrafficPopulation::Scale(kWalkers));
  hs::Transform* waypoints = Group(scene, "PedestrianWaypoints")->transform();
  hs::Transform* people = Group(scene, "Pedestrians")->transform();
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (counts[i] == 0) continue;
    const std::vector<ClosedPath> loops = WalkLoops(layout, blocks[i]->outer);
    std::vector<std::vector<hs::GameObject*>> points(loops.size());
    for (size_t side = 0; side < loops.size(); ++side)
      for (const hs::Vector3& p : loops[side].points()) {
        const std::string name = "Waypoint_" + std::to_string(i) + "_" + std::to_string(side) + "_" +
                                 std::to_string(points[side].size());
        hs::GameObject* point = hs::GameObject::Create(name, waypoints);
        point->transform()->SetPosition(p);
        points[side].push_back(point);
      }
    for (int c = 0; c < counts[i]; ++c) {
      const int id = static_cast<int>(r.walkers.size());
      const size_t side = static_cast<size_t>(id) % loops.size();
      const ClosedPath& loop = loops[side];
      const float at = loop.length() * (static_cast<float>(c) + 0.5f) / static_cast<float>(counts[i]);
      hs::GameObject* person = AddWalker(people, art, "Pedestrian_" + std::to_string(id), loop.PointAt(at), id);
      AddWalkRecovery(person, loop.points());
      auto* walk = person->AddComponent<game::PlayerNavigationPedestrian>();
      // Each starts at its next waypoint.
      const size_t n = points[side].size();
      const size_t next = loop.NextIndex(at);
      for (size_t k = 0; k < n; ++k) walk->points.emplace_back(points[side][(next + k) % n]);
      r.walkers.push_back(person);
    }
  }
}

void CityTrafficBuilder::AddWanderers(hs::Scene& scene, const CityBuild& city, const TrafficArt& art, Result& r) {
  const CityLayout& layout = *city.layout;
  std::vector<CityRect> parks;
  for (const CityLayout::Block& b : layout.blocks)
    if (b.park >= 0) parks.push_back(b.inner.Inset(kParkMargin));
  if (parks.empty()) return;
  hs::Transform* people = Group(scene, "ParkVisitors")->transform();
  const int total = game::TrafficPopulation::Scale(kWanderers);
  for (int id = 0; id < total; ++id) {
    const CityRect& park = parks[static_cast<size_t>(id) % parks.size()];
    // A fixed scatter over the park that keeps out of the pond.
    const int k = id / static_cast<int>(parks.size());
    float x = park.x0 + park.width() * std::fmod(0.17f + 0.618f * static_cast<float>(k), 1.f);
    const float z = park.z0 + park.depth() * std::fmod(0.31f + 0.382f * static_cast<float>(k) * 1.7f, 1.f);
    if (layout.water.Inset(-2).Contains(x, z)) x = layout.water.x1 + 4;
    hs::GameObject* person = art.Figure(people, "ParkVisitor_" + std::to_string(id), {x, 0, z}, id + 3);
    person->SetTag("HumanAIForPark");
    auto* agent = person->AddComponent<hs::NavMeshAgent>();
    agent->SetSpeed(1.0f + 0.1f * static_cast<float>(id % 4));
    agent->SetRadius(0.3f);
    agent->SetHeight(1.8f);
    agent->SetAcceleration(3.f);
    agent->SetAngularSpeed(360.f);
    agent->SetAreaMask(1 << hs::NavMesh::kPark);
    MakeSolid(person);
    AddWalkRecovery(person, {person->transform()->position()});
    person->AddComponent<game::PlayerNavigation>();
    r.wanderers.push_back(person);
  }
}

}  // namespace scenes
