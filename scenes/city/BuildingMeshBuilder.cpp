/*
 * Turns one building of the city layout into coloured shapes in two batches: walls for the solid
 * parts and lit for glass that lights up at night. The constructor picks tower, terrace or block;
 * Build then adds the detailed version, and BuildPlain a simpler one that writes to walls alone.
 * Random-looking choices come from Roll, a pure hash of the building's index and a salt, so both
 * versions agree on colours and house heights. Walls are handled through SideOf, which gives each
 * side a start, a direction along it and one outwards.
 */
#include "scenes/city/BuildingMeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "scenes/city/ColourBatch.h"

namespace scenes {
namespace {

constexpr float kShopFloor = 4.5f;  // height of the ground floor
constexpr float kFloor = 3.3f;      // height of an upper floor
constexpr float kBay = 3.2f;        // window spacing along a wall
constexpr float kCornerMargin = 1.5f;
constexpr float kTerraceHouse = 11.f;  // width of one house of a terrace
constexpr float kTerraceRoofRise = 4.f;
constexpr float kTowerFrom = 30.f;  // buildings this tall are glass towers
constexpr int kLitShare = 35;       // percent of windows lit at night

constexpr hs::Color kBlockBodies[] = {
    {0.55f, 0.27f, 0.2f}, {0.78f, 0.62f, 0.38f}, {0.86f, 0.82f, 0.7f}, {0.72f, 0.42f, 0.3f},
    {0.55f, 0.62f, 0.5f}, {0.85f, 0.6f, 0.5f},   {0.5f, 0.56f, 0.64f}, {0.66f, 0.5f, 0.42f},
};
constexpr hs::Color kTowerFrames[] = {{0.78f, 0.78f, 0.76f}, {0.74f, 0.68f, 0.58f}, {0.32f, 0.34f, 0.38f}};
constexpr hs::Color kTowerGlass[] = {{0.24f, 0.38f, 0.48f}, {0.2f, 0.3f, 0.34f}, {0.34f, 0.44f, 0.52f}};
constexpr hs::Color kAwnings[] = {{0.75f, 0.15f, 0.12f}, {0.15f, 0.5f, 0.25f}, {0.15f, 0.3f, 0.6f},
                                  {0.9f, 0.5f, 0.1f},    {0.9f, 0.85f, 0.7f},  {0.55f, 0.15f, 0.35f}};
constexpr hs::Color kTiles[] = {{0.55f, 0.25f, 0.18f}, {0.3f, 0.32f, 0.36f}, {0.45f, 0.3f, 0.22f}};
constexpr hs::Color kGlass{0.2f, 0.26f, 0.32f};
constexpr hs::Color kShopGlass{0.32f, 0.42f, 0.46f};
constexpr hs::Color kDoor{0.28f, 0.17f, 0.1f};
constexpr hs::Color kPlinth{0.38f, 0.36f, 0.34f};
constexpr hs::Color kTrim{0.85f, 0.83f, 0.78f};
constexpr hs::Color kRoof{0.3f, 0.3f, 0.31f};
constexpr hs::Color kPlant{0.62f, 0.63f, 0.62f};

template <size_t N>
hs::Color Pick(const hs::Color (&palette)[N], uint32_t roll) {
  return palette[roll % N];
}

hs::Color Shade(hs::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace

BuildingMeshBuilder::BuildingMeshBuilder(const CityLayout::Building& building, int index, const CityRect& block,
                                         ColourBatch& walls, ColourBatch& lit)
    : b_(building), index_(index), block_(block), style_(StyleOf(building, index)), walls_(walls), lit_(lit) {}

BuildingMeshBuilder::Style BuildingMeshBuilder::StyleOf(const CityLayout::Building& building, int index) {
  // Height is tested first, so a tall building is a tower whatever its index. At 20 m, index 4
  // gives a terrace (4 % 3 is 1) and index 5 a block; at 26 m both give blocks.
  if (building.height >= kTowerFrom) return Style::Tower;
  return building.height <= 24 && index % 3 == 1 ? Style::Terrace : Style::Block;
}

// Mixes index and salt into 32 bits; unsigned overflow wraps and is part of the mixing. The same
// pair gives the same number on each run, so changing a salt or a constant changes how existing
// buildings look.
uint32_t BuildingMeshBuilder::Roll(uint32_t salt) const {
  uint32_t h = static_cast<uint32_t>(index_) * 0x9E3779B1u ^ (salt * 0x85EBCA77u + 0x7F4A7C15u);
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

BuildingMeshBuilder::Side BuildingMeshBuilder::SideOf(int side, float inset) const {
  // A negative inset moves the walls outwards. Sides 0 to 3 run corner to corner round the
  // building, at low z, high x, high z and low x, each starting where the one before ends.
  const CityRect r = b_.rect.Inset(inset);
  switch (side) {
    case 0:
      return {{r.x0, 0, r.z0}, {1, 0, 0}, {0, 0, -1}, r.width()};
    case 1:
      return {{r.x1, 0, r.z0}, {0, 0, 1}, {1, 0, 0}, r.depth()};
    case 2:
      return {{r.x1, 0, r.z1}, {-1, 0, 0}, {0, 0, 1}, r.width()};
    default:
      return {{r.x0, 0, r.z1}, {0, 0, -1}, {-1, 0, 0}, r.depth()};
  }
}

bool BuildingMeshBuilder::FacesStreet(int side) const {
  // A side faces the street when its wall is less than 8 m from that edge of the block: 5 m does,
  // 8 m does not.
  constexpr float kNear = 8.f;
  switch (side) {
    case 0:
      return b_.rect.z0 - block_.z0 < kNear;
    case 1:
      return block_.x1 - b_.rect.x1 < kNear;
    case 2:
      return block_.z1 - b_.rect.z1 < kNear;
    default:
      return b_.rect.x0 - block_.x0 < kNear;
  }
}

void BuildingMeshBuilder::AddPanel(ColourBatch& batch, const Side& side, float along, float y, float width,
                                   float height, float offset, hs::Color color) const {
  // y is the bottom edge, hence the added half height, and along is the distance from the side's
  // start to the panel's middle. The offset lifts the panel off the wall so that the two do not
  // flicker in one plane.
  const hs::Vector3 center = side.start + side.along * along + side.out * offset + hs::Vector3(0, y + height / 2, 0);
  batch.AddQuad(center, side.along * (width / 2), {0, height / 2, 0}, side.out, color);
}

void BuildingMeshBuilder::Build() {
  if (style_ == Style::Terrace) {
    AddTerrace();
    return;
  }
  const CityRect& r = b_.rect;
  const float h = b_.height;
  // The shop floor stands a hand's width proud of the floors above.
  walls_.AddBox(r.center(kShopFloor / 2), {r.width() + 0.16f, kShopFloor, r.depth() + 0.16f}, kPlinth);
  // A ledge from 4.5 to 4.8 m, 0.2 m out on each side, covers the step between the shop floor and
  // the floors above.
  walls_.AddBox(r.center(kShopFloor + 0.15f), {r.width() + 0.4f, 0.3f, r.depth() + 0.4f}, kTrim);
  // The inset of -0.08 matches the 0.16 m added to the plinth's width and depth, so panels are
  // measured from its face and not from inside it.
  for (int s = 0; s < 4; ++s) AddShopFloor(SideOf(s, -0.08f), s);
  if (style_ == Style::Tower) {
    const hs::Color frame = Pick(kTowerFrames, Roll(1));
    // The curtain wall brings its own glass body, so no body box is added here.
    AddCurtainWall();
    AddFlatRoof(h, frame);
    AddTowerCrown(h, frame);
    return;
  }
  const hs::Color body = Pick(kBlockBodies, Roll(1));
  walls_.AddBox(r.center((kShopFloor + h) / 2), {r.width(), h - kShopFloor, r.depth()}, body);
  for (int s = 0; s < 4; ++s) AddWindowRows(SideOf(s, 0), s, kShopFloor + 1.f);
  AddFlatRoof(h, kTrim);
  AddRooftopBoxes(h);
}

// Keeps the main shape and the colours of Build by using the same salts, but draws window rows as
// whole bands and leaves out doors, awnings, rooftop boxes and lit panes.
void BuildingMeshBuilder::BuildPlain() {
  const CityRect& r = b_.rect;
  const float h = b_.height;
  if (style_ == Style::Terrace) {
    AddTerraceHouses();
    // Houses of a terrace may be 3 m lower than the building's height; stopping 4 m below it keeps
    // the bands off the lower roofs.
    AddWindowBands(4.2f, h - 4.f);
    return;
  }
  walls_.AddBox(r.center(kShopFloor / 2), {r.width() + 0.16f, kShopFloor, r.depth() + 0.16f}, kPlinth);
  // Makes a single band, from 0.7 to 2.5 m, since the next would start at 4 m. Its 0.1 m offset
  // clears the plinth, which stands 0.08 m out.
  AddWindowBands(0.7f, 3.3f);
  if (style_ == Style::Tower) {
    walls_.AddBox(r.center((kShopFloor + h) / 2), {r.width(), h - kShopFloor, r.depth()}, Pick(kTowerGlass, Roll(2)));
    for (float y = kShopFloor + kFloor; y < h - 1; y += kFloor)
      walls_.AddBox(r.center(y), {r.width() + 0.24f, 0.55f, r.depth() + 0.24f}, Pick(kTowerFrames, Roll(1)));
    AddFlatRoof(h, Pick(kTowerFrames, Roll(1)));
    AddTowerCrown(h, Pick(kTowerFrames, Roll(1)));
    return;
  }
  walls_.AddBox(r.center((kShopFloor + h) / 2), {r.width(), h - kShopFloor, r.depth()}, Pick(kBlockBodies, Roll(1)));
  AddWindowBands(kShopFloor + 1.f, h - 1.2f);
  AddFlatRoof(h, kTrim);
}

// A dark band round the building for each floor's row of windows.
void BuildingMeshBuilder::AddWindowBands(float bottom, float top) const {
  // A band is added only if its full 1.8 m fits: between 5.5 and 18.8 m the bands start at 5.5,
  // 8.8, 12.1 and 15.4.
  for (float y = bottom; y + 1.8f <= top; y += kFloor)
    for (int s = 0; s < 4; ++s) {
      const Side side = SideOf(s, 0);
      AddPanel(walls_, side, side.length / 2, y, side.length - 2 * kCornerMargin, 1.8f, 0.1f, kGlass);
    }
}

// A door and a shop window under an awning every dozen metres on a street side; a back door on
// the others.
void BuildingMeshBuilder::AddShopFloor(const Side& side, int sideIndex) const {
  if (!FacesStreet(sideIndex)) {
    AddPanel(walls_, side, side.length * 0.3f, 0, 1.5f, 2.5f, 0.06f, kDoor);
    return;
  }
  // A 40 m side gives 3 slots of 13.33 m, and a side under 13 m still gets one. Dividing the
  // length by the count spreads the remainder evenly.
  const int slots = std::max(1, static_cast<int>(side.length / 13));
  const float slot = side.length / static_cast<float>(slots);
  for (int k = 0; k < slots; ++k) {
    const float c = slot * (static_cast<float>(k) + 0.5f);
    AddPanel(walls_, side, c - slot * 0.32f, 0, 1.6f, 2.6f, 0.06f, kDoor);
    AddPanel(lit_, side, c + slot * 0.08f, 0.7f, slot * 0.55f, 2.5f, 0.06f, kShopGlass);
    const hs::Vector3 awning =
        side.start + side.along * (c - slot * 0.05f) + side.out * 0.75f + hs::Vector3(0, 3.65f, 0);
    const hs::Vector3 size = side.along * (slot * 0.82f) + side.out * 1.5f;
    // Side directions can point along negative axes, so the sizes are made positive here.
    walls_.AddBox(awning, {std::fabs(size.x), 0.22f, std::fabs(size.z)},
                  Pick(kAwnings, Roll(100 + static_cast<uint32_t>(sideIndex * 16 + k))), true);
  }
}

void BuildingMeshBuilder::AddWindow(const Side& side, float along, float y, float width, float height,
                                    uint32_t salt) const {
  // The frame is a larger panel behind the glass, 0.05 m out against 0.1 m, so a 0.1 m rim shows
  // all round.
  AddPanel(walls_, side, along, y - 0.1f, width + 0.2f, height + 0.2f, 0.05f, kTrim);
  const uint32_t roll = Roll(salt);
  // One roll decides both tint and light. The tint runs from 0.85 to 1.15, and a remainder below
  // 35 puts the pane in the lit batch: a roll of 120 gives 120 % 7 = 1, tint 0.9, and 120 % 100 =
  // 20, lit.
  const float tint = 0.85f + static_cast<float>(roll % 7) * 0.05f;
  AddPanel(static_cast<int>(roll % 100) < kLitShare ? lit_ : walls_, side, along, y, width, height, 0.1f,
           Shade(kGlass, tint));
}

// Rows of windows from `bottom` up to the roof (or to the house under them, on a terrace).
void BuildingMeshBuilder::AddWindowRows(const Side& side, int sideIndex, float bottom) const {
  // A 30 m side has 27 m between its corner margins, room for 8 bays; centring them leaves 2.2 m
  // at each end and puts the first window at 3.8 m. Sides shorter than 6.2 m get none.
  const int bays = static_cast<int>((side.length - 2 * kCornerMargin) / kBay);
  if (bays <= 0) return;
  const float margin = (side.length - static_cast<float>(bays) * kBay) / 2;
  for (int i = 0; i < bays; ++i) {
    const float along = margin + kBay * (static_cast<float>(i) + 0.5f);
    const hs::Vector3 at = side.start + side.along * along;
    // Worked out for each column, because neighbouring houses of a terrace can differ in height.
    const float top = (style_ == Style::Terrace ? TerraceHeightAt(at) : b_.height) - 1.2f;
    int floor = 0;
    for (float y = bottom; y + 1.8f <= top; y += kFloor, ++floor)
      AddWindow(side, along, y, 1.3f, 1.8f, static_cast<uint32_t>(1000 + sideIndex * 4000 + floor * 97 + i));
  }
}

// Glass between a grid of pillars and floor bands.
void BuildingMeshBuilder::AddCurtainWall() const {
  const CityRect& r = b_.rect;
  const float h = b_.height;
  const hs::Color glass = Pick(kTowerGlass, Roll(2));
  const hs::Color frame = Pick(kTowerFrames, Roll(1));
  walls_.AddBox(r.center((kShopFloor + h) / 2), {r.width(), h - kShopFloor, r.depth()}, glass);
  for (float y = kShopFloor + kFloor; y < h - 1; y += kFloor)
    walls_.AddBox(r.center(y), {r.width() + 0.24f, 0.55f, r.depth() + 0.24f}, frame);
  for (int s = 0; s < 4; ++s) {
    const Side side = SideOf(s, 0);
    // Bays are stretched to fill the side exactly: 30 m gives 9 bays of 3.33 m.
    const int bays = std::max(1, static_cast<int>(side.length / kBay));
    const float bay = side.length / static_cast<float>(bays);
    for (int i = 1; i < bays; ++i) {
      const hs::Vector3 c = side.start + side.along * (bay * static_cast<float>(i)) + side.out * 0.15f +
                            hs::Vector3(0, (kShopFloor + h) / 2, 0);
      const hs::Vector3 size = side.along * 0.45f + side.out * 0.3f;
      walls_.AddBox(c, {std::fabs(size.x), h - kShopFloor, std::fabs(size.z)}, frame);
    }
    // Panes that light up at night, over the tinted glass and the same colour by day.
    int floor = 0;
    // A pane reaches from 0.4 to 3 m above its floor line, which fits between the bands; at 0.03 m
    // out it lies in front of the glass but behind bands and pillars.
    for (float y = kShopFloor + 0.4f; y + kFloor < h; y += kFloor, ++floor)
      for (int i = 0; i < bays; ++i)
        if (static_cast<int>(Roll(static_cast<uint32_t>(5000 + s * 4000 + floor * 97 + i)) % 100) < kLitShare)
          AddPanel(lit_, side, bay * (static_cast<float>(i) + 0.5f), y, bay - 0.6f, kFloor - 0.7f, 0.03f, glass);
  }
}

void BuildingMeshBuilder::AddFlatRoof(float top, hs::Color trim) const {
  const CityRect& r = b_.rect;
  walls_.AddBox(r.center(top - 0.3f), {r.width() + 0.6f, 0.6f, r.depth() + 0.6f}, trim);
  walls_.AddBox(r.center(top + 0.03f), {r.width() - 0.4f, 0.06f, r.depth() - 0.4f}, kRoof);
  constexpr float kWall = 0.35f, kHeight = 0.9f;
  const float y = top + kHeight / 2;
  const float w = r.width() + 0.6f, d = r.depth() + 0.6f;
  // The parapet's outer faces are flush with the slab's edge, and each wall runs the slab's full
  // length, so they overlap at the corners and leave no gap.
  walls_.AddBox({r.center().x, y, r.z0 - 0.3f + kWall / 2}, {w, kHeight, kWall}, trim);
  walls_.AddBox({r.center().x, y, r.z1 + 0.3f - kWall / 2}, {w, kHeight, kWall}, trim);
  walls_.AddBox({r.x0 - 0.3f + kWall / 2, y, r.center().z}, {kWall, kHeight, d}, trim);
  walls_.AddBox({r.x1 + 0.3f - kWall / 2, y, r.center().z}, {kWall, kHeight, d}, trim);
}

// A stair house and a few plant boxes and tanks, somewhere on the roof.
void BuildingMeshBuilder::AddRooftopBoxes(float top) const {
  // Centres stay 6 m from the edges, so the boxes keep clear of the parapet; roofs too narrow for
  // that get none.
  const CityRect inner = b_.rect.Inset(6);
  if (inner.empty()) return;
  const int count = 2 + static_cast<int>(Roll(3) % 3);
  for (int k = 0; k < count; ++k) {
    const float u = static_cast<float>(Roll(10 + k) % 1000) / 1000.f;
    const float v = static_cast<float>(Roll(20 + k) % 1000) / 1000.f;
    const hs::Vector3 at{inner.x0 + u * inner.width(), top, inner.z0 + v * inner.depth()};
    if (k == 0) {
      walls_.AddBox(at + hs::Vector3(0, 1.6f, 0), {4.5f, 3.2f, 5.5f}, Shade(kPlinth, 1.3f));
      continue;
    }
    if (Roll(30 + k) % 2 == 0) {
      walls_.AddBox(at + hs::Vector3(0, 0.7f, 0), {2.6f, 1.4f, 2.2f}, kPlant);
      continue;
    }
    walls_.AddBox(at + hs::Vector3(0, 1.5f, 0), {2.8f, 3.f, 2.8f}, Shade(kRoof, 1.4f));
    walls_.AddCone(at + hs::Vector3(0, 3.f, 0), 2.f, 1.2f, 6, kRoof);
  }
}

void BuildingMeshBuilder::AddTowerCrown(float top, hs::Color body) const {
  // The inset is 28 percent of the shorter side, leaving 44 percent of it: a 20 by 30 m tower has
  // a crown of 8.8 by 18.8 m.
  const CityRect crown = b_.rect.Inset(std::min(b_.rect.width(), b_.rect.depth()) * 0.28f);
  if (crown.empty()) return;
  constexpr float kHeight = 5.f;
  walls_.AddBox(crown.center(top + kHeight / 2), {crown.width(), kHeight, crown.depth()}, Shade(body, 0.9f));
  walls_.AddBox(crown.center(top + kHeight + 0.25f), {crown.width() + 0.5f, 0.5f, crown.depth() + 0.5f}, body);
  if (Roll(4) % 2 == 0) walls_.AddBox(crown.center(top + kHeight + 5), {0.35f, 10, 0.35f}, kRoof);
}

// Houses side by side, each its own colour and height under a pitched roof whose gables face
// the streets along the row.
float BuildingMeshBuilder::TerraceHeightAt(const hs::Vector3& at) const {
  const CityRect& r = b_.rect;
  // The row runs along the longer side, or along x when both are equal. This choice and the house
  // count must stay the same as in AddTerraceHouses, or windows would be cut to the wrong house's
  // height.
  const bool alongX = r.width() >= r.depth();
  const float from = alongX ? r.x0 : r.z0, length = alongX ? r.width() : r.depth();
  const int houses = std::max(2, static_cast<int>(std::lround(length / kTerraceHouse)));
  const float position = (alongX ? at.x : at.z) - from;
  // In a 40 m row of 4 houses, 25 m falls in house 2. The clamp takes in windows on the far end
  // wall, where the position equals the full length.
  const int house = std::clamp(static_cast<int>(position / (length / static_cast<float>(houses))), 0, houses - 1);
  return b_.height - 3.f * static_cast<float>(Roll(200 + static_cast<uint32_t>(house)) % 2);
}

void BuildingMeshBuilder::AddTerraceHouses() const {
  const CityRect& r = b_.rect;
  const bool alongX = r.width() >= r.depth();
  const float length = alongX ? r.width() : r.depth();
  const int houses = std::max(2, static_cast<int>(std::lround(length / kTerraceHouse)));
  const float house = length / static_cast<float>(houses);
  const hs::Color tiles = Pick(kTiles, Roll(5));
  for (int i = 0; i < houses; ++i) {
    const float a = (alongX ? r.x0 : r.z0) + house * static_cast<float>(i), b = a + house;
    const CityRect part = alongX ? CityRect{a, r.z0, b, r.z1} : CityRect{r.x0, a, r.x1, b};
    // The height is asked for at the middle of the house, so rounding at a shared wall cannot pick
    // the neighbour.
    const float h = TerraceHeightAt(part.center());
    const hs::Color body = Pick(kBlockBodies, Roll(300 + static_cast<uint32_t>(i)));
    walls_.AddBox(part.center(h / 2), {part.width(), h, part.depth()}, body);
    walls_.AddBox(part.center(h - 0.2f), {part.width() + 0.1f, 0.4f, part.depth() + 0.1f}, kTrim);
    // The roof overhangs the walls a little; its ridge runs across the row.
    const CityRect eaves = part.Inset(-0.35f);
    walls_.AddGable(eaves.x0, eaves.z0, eaves.x1, eaves.z1, h, kTerraceRoofRise, !alongX, tiles, body);
  }
}

void BuildingMeshBuilder::AddTerrace() const {
  AddTerraceHouses();
  const CityRect& r = b_.rect;
  const float length = r.width() >= r.depth() ? r.width() : r.depth();
  const float house = length / static_cast<float>(std::max(2, static_cast<int>(std::lround(length / kTerraceHouse))));
  for (int s = 0; s < 4; ++s) {
    const Side side = SideOf(s, 0);
    // Upper windows go on all four sides; starting at 4.2 m leaves the ground floor to the street
    // doors and their windows.
    AddWindowRows(side, s, 4.2f);
    if (!FacesStreet(s)) continue;
    // A front door and a window on the ground floor of every house the side passes.
    const int doors = std::max(1, static_cast<int>(side.length / house));
    // The side is shared out evenly among its doors: 24 m beside 10 m houses gives 2 spans of 12
    // m.
    const float span = side.length / static_cast<float>(doors);
    for (int k = 0; k < doors; ++k) {
      const float c = span * (static_cast<float>(k) + 0.5f);
      AddPanel(walls_, side, c - span * 0.2f, 0, 1.4f, 2.4f, 0.06f, kDoor);
      AddWindow(side, c + span * 0.2f, 0.9f, 2.4f, 1.8f, static_cast<uint32_t>(9000 + s * 100 + k));
    }
  }
}

}  // namespace scenes
