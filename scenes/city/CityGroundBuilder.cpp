#include "scenes/city/CityGroundBuilder.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "props/PondWater.h"
#include "scenes/city/BuildingMeshBuilder.h"
#include "scenes/city/ColourBatch.h"
#include "scenes/city/DetailSwitch.h"
#include "scenes/city/FlatMaterial.h"
#include "scenes/city/MeshBatch.h"
#include "scenes/city/ParkFurnitureBuilder.h"
#include "scenes/city/RoadEdgeArt.h"
#include "scenes/city/StreetDetail.h"
#include "scenes/city/WaterRipples.h"
#include "scenes/city/WindowGlow.h"

namespace scenes {
namespace {

using Ground = CityLayout::Ground;

// Ground boxes are 0.2 m thick with their top at y = 0.
constexpr float kGroundThickness = 0.2f;
constexpr float kWaterThickness = 0.04f;
// The longest side of a ground box: the engine's wheel rays can miss a box far from its centre.
constexpr float kMaxTile = 40.f;

std::string BlockName(const CityLayout& city, int block) {
  if (block < 0) return "Outskirts";
  return "B" + std::to_string(city.blocks[block].col) + "_" + std::to_string(city.blocks[block].row);
}

// What a ground patch becomes: the object it joins and that object's tag and layer.
struct Group {
  std::string name;
  std::string tag;
  int layer = 0;
  Ground ground = Ground::Grass;
  MeshBatch batch;
};

Group& GroupFor(std::map<std::string, Group>& groups, const CityLayout& city, const CityLayout::Patch& p) {
  Group g{"", "Road", 0, p.ground, {}};
  switch (p.ground) {
    case Ground::Road:
      g.name = "Road_" + city.streets[p.street].name;
      g.layer = p.layer;
      break;
    case Ground::Junction:
      g.name = "Junctions";
      break;
    case Ground::Bay:
      g.name = "Bay_" + city.bays[p.bay].name;
      break;
    case Ground::Footpath:
      g.name = "Footpath_" + BlockName(city, p.block);
      g.tag = "Footpath";
      break;
    case Ground::Grass:
      g.name = "Grass_" + BlockName(city, p.block);
      g.tag = "Grass";
      break;
    case Ground::Park:
      g.name = "Park_" + city.parks[city.blocks[p.block].park].name;
      g.tag = "Grass";
      break;
  }
  const std::string key = g.name;
  return groups.try_emplace(key, std::move(g)).first->second;
}

// The navigation area of a kind of ground: people walk footpaths, parks and grass, police cars
// drive the roads.
int NavArea(Ground ground) {
  switch (ground) {
    case Ground::Footpath:
      return hs::NavMesh::kFootpath;
    case Ground::Grass:
      return hs::NavMesh::kGrass;
    case Ground::Park:
      return hs::NavMesh::kPark;
    default:
      return hs::NavMesh::kRoad;
  }
}

void AddNavSource(hs::GameObject* object, int area) { object->AddComponent<hs::NavMeshSource>()->SetArea(area); }

// One navigation source per ground patch, its top face as two triangles: a source's area covers
// the hull of its geometry, so a source may hold only one convex piece of ground.
void AddNavPatches(hs::Transform* root, const CityLayout& city) {
  hs::Transform* parent = hs::GameObject::Create("NavigationAreas", root)->transform();
  for (size_t i = 0; i < city.patches.size(); ++i) {
    const CityRect& r = city.patches[i].rect;
    hs::GameObject* piece = hs::GameObject::Create("NavArea_" + std::to_string(i), parent);
    auto* source = piece->AddComponent<hs::NavMeshSource>();
    source->SetArea(NavArea(city.patches[i].ground));
    // Counter-clockwise seen from above in this frame: walkable side up.
    source->SetTriangles({{r.x0, 0, r.z0}, {r.x0, 0, r.z1}, {r.x1, 0, r.z1}, {r.x1, 0, r.z0}}, {0, 1, 2, 0, 2, 3});
  }
}

// Adds `rect` as ground boxes of at most kMaxTile a side, in equal tiles.
void AddGroundTiles(MeshBatch& batch, const CityRect& rect) {
  const int columns = static_cast<int>(std::ceil(rect.width() / kMaxTile));
  const int rows = static_cast<int>(std::ceil(rect.depth() / kMaxTile));
  const float width = rect.width() / static_cast<float>(columns);
  const float depth = rect.depth() / static_cast<float>(rows);
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) {
      const float x0 = rect.x0 + width * static_cast<float>(c);
      const float z0 = rect.z0 + depth * static_cast<float>(r);
      const CityRect tile{x0, z0, x0 + width, z0 + depth};
      batch.AddBox(tile.center(-kGroundThickness / 2), {width, kGroundThickness, depth});
    }
}

// Flat things on the ground or on a wall cast no shadow worth a draw.
void CastsNoShadow(hs::GameObject* object) { object->GetComponent<hs::MeshRenderer>()->SetCastShadows(false); }

// Paint, panes and ripples: flat, no shadow, and left off the minimap.
void FlatDetail(hs::GameObject* object) {
  CastsNoShadow(object);
  StreetDetail::Mark(object);
}

// Road paint and kerbs: drawn only, without colliders, so the ride rolls over them.
constexpr float kPaintHeight = 0.02f;
constexpr float kPaintWidth = 0.15f;
constexpr float kDash = 3.f, kDashGap = 6.f;
constexpr float kKerbWidth = 0.25f, kKerbHeight = 0.08f;
constexpr float kStopPaintDepth = 0.45f;
constexpr float kZebraBar = 0.5f, kZebraPitch = 1.1f;

void AddMarkings(hs::Transform* root, const CityLayout& city) {
  MeshBatch lanes, kerbs, stops;
  for (const CityLayout::Patch& p : city.patches) {
    if (p.ground != Ground::Road) continue;
    const bool eastWest = city.streets[p.street].axis == CityLayout::Axis::EastWest;
    const float from = eastWest ? p.rect.x0 : p.rect.z0, to = eastWest ? p.rect.x1 : p.rect.z1;
    const hs::Vector3 mid = p.rect.center(kPaintHeight / 2);
    // The dashed line between the two lanes of the one-way road.
    for (float d = from + kDashGap / 2; d + kDash <= to; d += kDash + kDashGap) {
      const float c = d + kDash / 2;
      lanes.AddBox(
          eastWest ? hs::Vector3(c, mid.y, mid.z) : hs::Vector3(mid.x, mid.y, c),
          eastWest ? hs::Vector3(kDash, kPaintHeight, kPaintWidth) : hs::Vector3(kPaintWidth, kPaintHeight, kDash));
    }
    const float length = to - from;
    for (float side : {-1.f, 1.f}) {
      const float offset = side * (city.roadWidth / 2 - kKerbWidth / 2);
      kerbs.AddBox(
          eastWest ? hs::Vector3(mid.x, kKerbHeight / 2, mid.z + offset)
                   : hs::Vector3(mid.x + offset, kKerbHeight / 2, mid.z),
          eastWest ? hs::Vector3(length, kKerbHeight, kKerbWidth) : hs::Vector3(kKerbWidth, kKerbHeight, length));
    }
  }
  MeshBatch zebras;
  for (const CityLayout::StopLine& line : city.stopLines) {
    const hs::Vector3 d = line.direction;
    const bool eastWest = std::fabs(d.x) > std::fabs(d.z);
    // The painted line at the front of the trigger, and the crossing between it and the junction.
    const hs::Vector3 front = line.position + d * (line.size.z / 2 + kStopPaintDepth / 2);
    stops.AddBox({front.x, kPaintHeight / 2, front.z}, eastWest
                                                           ? hs::Vector3(kStopPaintDepth, kPaintHeight, line.size.x)
                                                           : hs::Vector3(line.size.x, kPaintHeight, kStopPaintDepth));
    const hs::Vector3 crossing = line.position + d * (line.size.z / 2 + kStopPaintDepth + 1.45f);
    const hs::Vector3 across = CityLayout::RightOf(d);
    for (float w = -city.roadWidth / 2 + kZebraPitch / 2; w < city.roadWidth / 2; w += kZebraPitch) {
      const hs::Vector3 c = crossing + across * w;
      zebras.AddBox({c.x, kPaintHeight / 2, c.z},
                    eastWest ? hs::Vector3(2.2f, kPaintHeight, kZebraBar) : hs::Vector3(kZebraBar, kPaintHeight, 2.2f));
    }
  }
  const auto paint = FlatMaterial::Make("RoadPaint", {0.92f, 0.92f, 0.88f});
  FlatDetail(lanes.BuildObject(root, "LaneLines", paint, false));
  FlatDetail(stops.BuildObject(root, "StopLinePaint", paint, false));
  FlatDetail(zebras.BuildObject(root, "ZebraCrossings", paint, false));
  FlatDetail(kerbs.BuildObject(root, "Kerbs", FlatMaterial::Make("Kerb", {0.72f, 0.71f, 0.68f}), false));
}

// Per block one object draws its buildings in detail and holds a plain box collider for each;
// the windows that light up at night are a second object under it, with the glowing glass.
void AddBuildings(hs::Transform* root, const CityLayout& city) {
  struct BlockDrawing {
    ColourBatch walls, lit, plain, unused;
    std::vector<const CityLayout::Building*> buildings;
  };
  std::map<int, BlockDrawing> blocks;
  for (size_t i = 0; i < city.buildings.size(); ++i) {
    const CityLayout::Building& b = city.buildings[i];
    BlockDrawing& d = blocks[b.block];
    d.buildings.push_back(&b);
    const CityRect& inner = city.blocks[b.block].inner;
    BuildingMeshBuilder(b, static_cast<int>(i), inner, d.walls, d.lit).Build();
    BuildingMeshBuilder(b, static_cast<int>(i), inner, d.plain, d.unused).BuildPlain();
  }
  const auto walls = FlatMaterial::Make("Buildings", hs::Color::white);
  const auto glass = FlatMaterial::Make("WindowGlass", hs::Color::white);
  root->gameObject()->AddComponent<WindowGlow>()->glass = glass;
  for (const auto& [block, d] : blocks) {
    const std::string name = BlockName(city, block);
    hs::GameObject* object = d.walls.BuildObject(root, "Buildings_" + name, walls);
    for (const CityLayout::Building* b : d.buildings) {
      auto* collider = object->AddComponent<hs::BoxCollider>();
      collider->SetCenter(b->rect.center(b->height / 2));
      collider->SetSize({b->rect.width(), b->height, b->rect.depth()});
    }
    AddNavSource(object, hs::NavMesh::kNotWalkable);
    auto* detail = object->AddComponent<DetailSwitch>();
    detail->detailed = object->GetComponent<hs::MeshFilter>()->mesh();
    detail->plain = d.plain.BuildMesh("BuildingsPlain_" + name);
    detail->area = city.blocks[block].outer;
    if (d.lit.empty()) continue;
    hs::GameObject* windows = d.lit.BuildObject(object->transform(), "Windows_" + name, glass);
    FlatDetail(windows);
    detail->extras = windows;
  }
}

// The water's trigger volume: a rider who goes in slows and falls in.
void AddWaterVolume(hs::Transform* water, const CityRect& pond) {
  constexpr float kVolumeHeight = 2;
  hs::GameObject* volume = hs::GameObject::Create("PondWater", water);
  volume->transform()->SetPosition(pond.center(kVolumeHeight / 2));
  auto* box = volume->AddComponent<hs::BoxCollider>();
  box->SetSize({pond.width(), kVolumeHeight, pond.depth()});
  box->SetIsTrigger(true);
  volume->AddComponent<game::PondWater>();
}

// The pond: deep blue water inside a stone edge, with pale ripple lines that sway and a few lily
// pads. The edge is drawn only, so a rider can ride into the water, and falls in.
hs::GameObject* BuildPond(hs::Transform* root, const CityRect& pond) {
  MeshBatch water;
  water.AddBox(pond.center(kWaterThickness / 2), {pond.width(), kWaterThickness, pond.depth()});
  hs::GameObject* object =
      water.BuildObject(root, "Water", FlatMaterial::Make("Water", {0.1f, 0.3f, 0.44f, 0.92f}), false);
  // The pond has no collider; its own triangles cut it out of the walkable park.
  const std::shared_ptr<hs::Mesh> area = water.BuildMesh("WaterArea");
  auto* source = object->AddComponent<hs::NavMeshSource>();
  source->SetArea(hs::NavMesh::kNotWalkable);
  source->SetTriangles(area->vertices(), area->triangles());
  AddWaterVolume(object->transform(), pond);
  constexpr float kEdge = 0.8f, kEdgeHeight = 0.25f;
  constexpr hs::Color kStone{0.66f, 0.64f, 0.6f};
  ColourBatch edge;
  const CityRect o = pond.Inset(-kEdge);
  const float y = kEdgeHeight / 2;
  edge.AddBox({pond.center().x, y, pond.z0 - kEdge / 2}, {o.width(), kEdgeHeight, kEdge}, kStone);
  edge.AddBox({pond.center().x, y, pond.z1 + kEdge / 2}, {o.width(), kEdgeHeight, kEdge}, kStone);
  edge.AddBox({pond.x0 - kEdge / 2, y, pond.center().z}, {kEdge, kEdgeHeight, pond.depth()}, kStone);
  edge.AddBox({pond.x1 + kEdge / 2, y, pond.center().z}, {kEdge, kEdgeHeight, pond.depth()}, kStone);
  // Lily pads near the edges: flat green discs.
  for (int k = 0; k < 9; ++k) {
    const float u = static_cast<float>((k * 37) % 100) / 100.f, v = static_cast<float>((k * 61 + 13) % 100) / 100.f;
    const float x = k % 2 == 0 ? pond.x0 + 1.5f + u * 6 : pond.x1 - 1.5f - u * 6;
    edge.AddCone({x, kWaterThickness, pond.z0 + 2 + v * (pond.depth() - 4)}, 0.7f + u * 0.5f, 0.03f, 7,
                 {0.2f, 0.48f, 0.2f});
  }
  CastsNoShadow(object);
  edge.BuildObject(object->transform(), "PondEdge", FlatMaterial::Make("PondEdge", hs::Color::white));
  ColourBatch lines;
  const CityRect inner = pond.Inset(3);
  for (int k = 0; k < 24; ++k) {
    const float u = static_cast<float>((k * 53 + 7) % 100) / 100.f, v = static_cast<float>((k * 29 + 3) % 24) / 24.f;
    const float length = 3 + static_cast<float>(k % 4) * 1.5f;
    const float x = inner.x0 + length / 2 + u * (inner.width() - length);
    lines.AddBox({x, kWaterThickness + 0.005f, inner.z0 + v * inner.depth()}, {length, 0.01f, 0.2f},
                 {0.42f, 0.62f, 0.74f});
  }
  hs::GameObject* ripples =
      lines.BuildObject(object->transform(), "Ripples", FlatMaterial::Make("Ripples", hs::Color::white));
  FlatDetail(ripples);
  ripples->AddComponent<WaterRipples>();
  return object;
}

}  // namespace

CityGroundBuilder::Result CityGroundBuilder::Build(hs::Scene& scene, const CityLayout& city) {
  Result result;
  result.root = scene.CreateGameObject("City");
  hs::Transform* root = result.root->transform();
  const std::map<Ground, std::shared_ptr<hs::Material>> paints = {
      {Ground::Road, FlatMaterial::Make("Asphalt", {0.2f, 0.2f, 0.22f})},
      {Ground::Junction, FlatMaterial::Make("Crossing", {0.26f, 0.26f, 0.28f})},
      {Ground::Bay, FlatMaterial::Make("Yard", {0.32f, 0.31f, 0.3f})},
      {Ground::Footpath, FlatMaterial::Make("Paving", {0.62f, 0.6f, 0.56f})},
      {Ground::Grass, FlatMaterial::Make("Grass", {0.32f, 0.52f, 0.24f})},
      {Ground::Park, FlatMaterial::Make("Lawn", {0.26f, 0.6f, 0.3f})},
  };
  // Groups are built in a stable order (by name) so that object creation order is the same on
  // every load.
  std::map<std::string, Group> groups;
  for (const auto& p : city.patches) AddGroundTiles(GroupFor(groups, city, p).batch, p.rect);
  for (const auto& [name, g] : groups) {
    hs::GameObject* object = g.batch.BuildObject(root, name, paints.at(g.ground), true);
    object->SetTag(g.tag);
    object->SetLayer(g.layer);
  }
  AddNavPatches(root, city);
  AddMarkings(root, city);
  RoadEdgeArt::Build(root, city);
  AddBuildings(root, city);
  ParkFurnitureBuilder::Build(root, city);
  result.water = BuildPond(root, city.water);
  return result;
}

}  // namespace scenes
