/*
 * Turns the city layout into trees, benches and gravel paths in one pass over its blocks. Build
 * picks the park or the street version for a block; both collect coloured shapes in a batch and
 * make one object of it, and parks use a second batch for the gravel. Tree places come from
 * TreeSpots in both cases, so a caller asking for the spots gets the ones that were planted.
 * Chance comes from hashing the block index with a counter, with no stored state, so the same
 * layout gives the same result again.
 */
#include "scenes/city/ParkFurnitureBuilder.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "scenes/city/ColourBatch.h"
#include "scenes/city/FlatMaterial.h"
#include "scenes/city/StreetDetail.h"

namespace scenes {
namespace {

constexpr float kPathWidth = 3.f;
constexpr float kPathHeight = 0.03f;
constexpr float kTreeSpacing = 11.f;
constexpr float kTreeClearance = 3.5f;  // from paths, the pond and the park's edge
constexpr float kStreetTreeSpacing = 16.f;
constexpr float kStreetTreeInset = 1.8f;  // from the footpath's inner edge
constexpr float kBenchSpacing = 14.f;

constexpr hs::Color kBark{0.36f, 0.25f, 0.16f};
constexpr hs::Color kLeaves[] = {{0.22f, 0.45f, 0.18f}, {0.3f, 0.52f, 0.2f}, {0.2f, 0.4f, 0.22f}, {0.36f, 0.5f, 0.16f}};
constexpr hs::Color kNeedles{0.12f, 0.3f, 0.18f};
constexpr hs::Color kGravel{0.74f, 0.68f, 0.54f};
constexpr hs::Color kBenchWood{0.55f, 0.36f, 0.2f};
constexpr hs::Color kIron{0.16f, 0.17f, 0.18f};

// Mixes two numbers into 32 bits; unsigned overflow just wraps, and the same pair gives the same
// roll. Callers shift one roll to draw several choices from it, so changing a constant here moves
// and reshapes the trees and switches bench sides.
uint32_t Roll(uint32_t a, uint32_t b) {
  uint32_t h = a * 0x9E3779B1u ^ (b * 0x85EBCA77u + 0x165667B1u);
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// Yields 0 to 0.999 in steps of 0.001, never 1: a roll of 2750 gives 0.75.
float Unit(uint32_t roll) { return static_cast<float>(roll % 1000) / 1000.f; }

bool InAny(const std::vector<CityRect>& rects, float x, float z) {
  for (const CityRect& r : rects)
    if (r.Contains(x, z)) return true;
  return false;
}

void AddPath(ColourBatch& batch, const CityRect& r) {
  if (r.empty()) return;
  batch.AddBox(r.center(kPathHeight / 2), {r.width(), kPathHeight, r.depth()}, kGravel);
}

// A park's paths: a ring round the pond (or a square in the middle) and a path from it to the
// middle of each side.
std::vector<CityRect> ParkPaths(const CityRect& park, const CityRect* pond) {
  const hs::Vector3 c = park.center();
  // A negative inset grows the rectangle, so the hub leaves 2.5 of free ground round the water.
  // Without a pond it is a 14 by 14 square about the park's centre.
  const CityRect hub = pond ? pond->Inset(-2.5f) : CityRect{c.x - 7, c.z - 7, c.x + 7, c.z + 7};
  const float w = kPathWidth / 2;
  const hs::Vector3 h = hub.center();
  // The four spokes follow the hub's centre lines, so a pond away from the park's centre shifts
  // them with it.
  std::vector<CityRect> paths = {
      {h.x - w, park.z0, h.x + w, hub.z0},
      {h.x - w, hub.z1, h.x + w, park.z1},
      {park.x0, h.z - w, hub.x0, h.z + w},
      {hub.x1, h.z - w, park.x1, h.z + w},
  };
  if (!pond) {
    paths.push_back(hub);
    return paths;
  }
  // The ring fills the band between the hub and the hub grown by 3. The first two strips take the
  // corners and the other two span just the hub's depth, so the four meet without overlapping.
  const CityRect o = hub.Inset(-kPathWidth);
  paths.push_back({o.x0, o.z0, o.x1, hub.z0});
  paths.push_back({o.x0, hub.z1, o.x1, o.z1});
  paths.push_back({o.x0, hub.z0, hub.x0, hub.z1});
  paths.push_back({hub.x1, hub.z0, o.x1, hub.z1});
  return paths;
}

// Null unless the water lies wholly inside the block. The pointer leads into `city`, so it must
// not outlive the layout.
const CityRect* PondIn(const CityLayout& city, const CityLayout::Block& block) {
  return block.inner.ContainsRect(city.water) ? &city.water : nullptr;
}

// A jittered grid with gaps, so the trees stand in loose groups rather than in rows.
std::vector<hs::Vector3> ParkTreeSpots(const CityLayout& city, const CityLayout::Block& block, uint32_t seed) {
  const CityRect* pond = PondIn(city, block);
  std::vector<CityRect> clear;
  for (const CityRect& p : ParkPaths(block.inner, pond)) clear.push_back(p.Inset(-kTreeClearance));
  // The ring starts 2.5 from the water and is grown by 3.5, so it covers just 1 unit inside the
  // pond's edge; the middle needs this rectangle of its own.
  if (pond) clear.push_back(pond->Inset(-kTreeClearance - kPathWidth));
  const CityRect area = block.inner.Inset(kTreeClearance);
  std::vector<hs::Vector3> spots;
  uint32_t n = 0;
  for (float x = area.x0; x <= area.x1; x += kTreeSpacing)
    for (float z = area.z0; z <= area.z1; z += kTreeSpacing) {
      // The counter also advances for cells left bare, about 22 in 100, so a cell's roll depends
      // on its place in the grid and not on the fate of earlier cells.
      const uint32_t roll = Roll(seed, n++);
      if (roll % 100 < 22) continue;
      // The shift reaches 0.35 of the spacing, about 3.85 each way, so trees of neighbouring cells
      // stay at least about 3.3 apart.
      const float tx = x + (Unit(roll >> 8) - 0.5f) * kTreeSpacing * 0.7f;
      const float tz = z + (Unit(roll >> 18) - 0.5f) * kTreeSpacing * 0.7f;
      // Tested after the shift, which can push a tree over the edge or onto a path; such a tree is
      // dropped, not moved.
      if (area.Contains(tx, tz) && !InAny(clear, tx, tz)) spots.push_back({tx, 0, tz});
    }
  return spots;
}

// A row along the edge of a built block's grass, clear of the buildings and the shop bays.
std::vector<hs::Vector3> StreetTreeSpots(const CityLayout& city, int blockIndex) {
  const CityRect line = city.blocks[blockIndex].inner.Inset(kStreetTreeInset);
  std::vector<CityRect> clear;
  for (const CityLayout::Building& b : city.buildings)
    if (b.block == blockIndex) clear.push_back(b.rect.Inset(-1.5f));
  for (const CityLayout::Bay& bay : city.bays)
    if (bay.block == blockIndex) clear.push_back(bay.rect.Inset(-8));
  std::vector<hs::Vector3> spots;
  const auto plant = [&](float x, float z) {
    if (!InAny(clear, x, z)) spots.push_back({x, 0, z});
  };
  // Trees go in facing pairs on opposite edges: an edge 50 long gets them at 6, 22 and 38, as the
  // next, at 54, passes the limit of 44.
  for (float d = line.x0 + 6; d <= line.x1 - 6; d += kStreetTreeSpacing) {
    plant(d, line.z0);
    plant(d, line.z1);
  }
  // Starts half a spacing later, 14 from the corner, so these trees do not crowd those standing 6
  // along the other edges.
  for (float d = line.z0 + 6 + kStreetTreeSpacing / 2; d <= line.z1 - 6; d += kStreetTreeSpacing) {
    plant(line.x0, d);
    plant(line.x1, d);
  }
  return spots;
}

// Benches beside a straight path, on both sides, facing it.
void AddBenchesAlong(ColourBatch& batch, const CityRect& path, uint32_t seed) {
  const bool alongX = path.width() > path.depth();
  const float from = alongX ? path.x0 : path.z0, to = alongX ? path.x1 : path.z1;
  const float length = to - from;
  // A path shorter than 14 gets no bench; one 30 long gets two, at 7 and 21.
  if (length < kBenchSpacing) return;
  const hs::Vector3 c = path.center();
  // Just off the gravel: 2.3 from the middle line of a path 3 wide, within the strip that trees
  // keep free.
  const float offset = (alongX ? path.depth() : path.width()) / 2 + 0.8f;
  int k = 0;
  for (float d = from + kBenchSpacing / 2; d < to - 2; d += kBenchSpacing, ++k) {
    const float side = Roll(seed, static_cast<uint32_t>(k)) % 2 == 0 ? 1.f : -1.f;
    const hs::Vector3 at = alongX ? hs::Vector3(d, 0, c.z + side * offset) : hs::Vector3(c.x + side * offset, 0, d);
    const hs::Vector3 facing = alongX ? hs::Vector3(0, 0, -side) : hs::Vector3(-side, 0, 0);
    ParkFurnitureBuilder::AddBench(batch, at, facing);
  }
}

// Neighbouring blocks' seeds lie 7919 apart, so the small path numbers added in BuildPark do not
// run into another block's seed.
uint32_t SeedOf(int block) { return static_cast<uint32_t>(block) * 7919u + 101u; }

// Looks are rolled from seed + 1, apart from the rolls that placed the trees.
void AddTrees(ColourBatch& batch, const std::vector<hs::Vector3>& spots, uint32_t seed) {
  for (size_t i = 0; i < spots.size(); ++i)
    ParkFurnitureBuilder::AddTree(batch, spots[i], Roll(seed + 1, static_cast<uint32_t>(i)));
}

void BuildPark(hs::Transform* root, const CityLayout& city, int blockIndex,
               const std::shared_ptr<hs::Material>& material) {
  const CityLayout::Block& block = city.blocks[blockIndex];
  const uint32_t seed = SeedOf(blockIndex);
  // The paths stay on the minimap; benches and trees do not.
  ColourBatch gravel, batch;
  const std::vector<CityRect> paths = ParkPaths(block.inner, PondIn(city, block));
  for (size_t i = 0; i < paths.size(); ++i) {
    AddPath(gravel, paths[i]);
    AddBenchesAlong(batch, paths[i], seed + static_cast<uint32_t>(i));
  }
  AddTrees(batch, ParkFurnitureBuilder::TreeSpots(city, blockIndex), seed);
  const std::string& name = city.parks[block.park].name;
  gravel.BuildObject(root, "ParkPaths_" + name, material)->GetComponent<hs::MeshRenderer>()->SetCastShadows(false);
  StreetDetail::Mark(batch.BuildObject(root, "ParkFurniture_" + name, material));
}

void BuildStreetTrees(hs::Transform* root, const CityLayout& city, int blockIndex,
                      const std::shared_ptr<hs::Material>& material) {
  ColourBatch batch;
  AddTrees(batch, ParkFurnitureBuilder::TreeSpots(city, blockIndex), SeedOf(blockIndex));
  // Buildings and bays can rule out every spot; returning here avoids an object with no geometry.
  if (batch.empty()) return;
  const CityLayout::Block& block = city.blocks[blockIndex];
  StreetDetail::Mark(
      batch.BuildObject(root, "StreetTrees_B" + std::to_string(block.col) + "_" + std::to_string(block.row), material));
}

}  // namespace

// Size runs from 0.85 to just under 1.25. Kinds 0 and 1 have one crown, 2 and 3 gain a second, and
// 4 is the conifer, about one tree in five.
void ParkFurnitureBuilder::AddTree(ColourBatch& batch, const hs::Vector3& base, uint32_t roll) {
  const float size = 0.85f + Unit(roll >> 4) * 0.4f;
  const int kind = static_cast<int>((roll >> 12) % 5);
  const hs::Color leaves = kLeaves[(roll >> 20) % 4];
  if (kind == 4) {
    batch.AddBox(base + hs::Vector3(0, 0.6f, 0), {0.35f, 1.2f, 0.35f}, kBark);
    batch.AddCone(base + hs::Vector3(0, 1.f * size, 0), 2.3f * size, 4.f * size, 7, kNeedles);
    batch.AddCone(base + hs::Vector3(0, 3.4f * size, 0), 1.6f * size, 3.4f * size, 7, kNeedles);
    return;
  }
  const float trunk = 2.6f * size;
  batch.AddBox(base + hs::Vector3(0, trunk / 2, 0), {0.4f * size, trunk, 0.4f * size}, kBark);
  batch.AddSpindle(base + hs::Vector3(0, trunk + 1.6f * size, 0), 2.6f * size, 4.4f * size, 7, leaves);
  if (kind < 2) return;
  // A second, smaller crown to one side makes a fuller, less regular tree.
  const hs::Vector3 side{(kind == 2 ? 1.2f : -1.1f) * size, trunk + 2.6f * size, (kind == 2 ? -0.6f : 0.9f) * size};
  batch.AddSpindle(base + side, 1.7f * size, 2.8f * size, 6, {leaves.r * 1.15f, leaves.g * 1.1f, leaves.b, 1});
}

void ParkFurnitureBuilder::AddBench(ColourBatch& batch, const hs::Vector3& center, const hs::Vector3& facing) {
  // Absolute values keep the box sizes positive for a negative facing: with (-1, 0, 0) the seat
  // measures 0.45 by 0.07 by 1.8. A slanted facing would distort the boxes, which stay aligned to
  // the axes.
  const hs::Vector3 across{std::fabs(facing.z), 0, std::fabs(facing.x)};  // along the seat
  const auto size = [&](float length, float height, float depth) {
    const hs::Vector3 s = across * length + hs::Vector3(std::fabs(facing.x), 0, std::fabs(facing.z)) * depth;
    return hs::Vector3(s.x, height, s.z);
  };
  batch.AddBox(center + hs::Vector3(0, 0.45f, 0), size(1.8f, 0.07f, 0.45f), kBenchWood, true);
  batch.AddBox(center - facing * 0.24f + hs::Vector3(0, 0.75f, 0), size(1.8f, 0.4f, 0.06f), kBenchWood, true);
  // The legs reach 0.44 up and the seat's underside is at 0.415, so they overlap and no gap shows.
  for (float end : {-0.8f, 0.8f})
    batch.AddBox(center + across * end + hs::Vector3(0, 0.22f, 0), size(0.08f, 0.44f, 0.45f), kIron, true);
}

std::vector<hs::Vector3> ParkFurnitureBuilder::TreeSpots(const CityLayout& city, int block) {
  const CityLayout::Block& b = city.blocks[block];
  return b.park >= 0 ? ParkTreeSpots(city, b, SeedOf(block)) : StreetTreeSpots(city, block);
}

void ParkFurnitureBuilder::Build(hs::Transform* root, const CityLayout& city) {
  // Colours are handed to the batch with each shape, so one white material serves all the blocks.
  const auto material = FlatMaterial::Make("ParkFurniture", hs::Color::white);
  for (size_t i = 0; i < city.blocks.size(); ++i) {
    if (city.blocks[i].park >= 0)
      BuildPark(root, city, static_cast<int>(i), material);
    else
      BuildStreetTrees(root, city, static_cast<int>(i), material);
  }
}

}  // namespace scenes
