#pragma once
#include <cstdint>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "scenes/city/CityLayout.h"

namespace scenes {

class ColourBatch;

// Draws one building of the layout in detail, on the footprint and to the height its collider
// has: a shop floor with doors, shop windows and awnings, rows of windows above, and a roof with
// a parapet and rooftop boxes, or pitched roofs over a terrace of houses, or a crown on a tower.
// Heights, colours and styles follow from the building's index, so every load looks the same.
// Windows that light up at night go to `lit`, everything else to `walls`.
class BuildingMeshBuilder {
 public:
  enum class Style { Block, Terrace, Tower };

  // `block` is the inner rectangle of the building's block: sides near its edge face a street.
  BuildingMeshBuilder(const CityLayout::Building& building, int index, const CityRect& block, ColourBatch& walls,
                      ColourBatch& lit);
  void Build();
  // The same building for far away: walls, roofs and floor bands where the windows are, a small
  // share of the triangles.
  void BuildPlain();

  static Style StyleOf(const CityLayout::Building& building, int index);

 private:
  // One side of the footprint: where it starts, the direction along it and out of it.
  struct Side {
    hs::Vector3 start, along, out;
    float length = 0;
  };

  uint32_t Roll(uint32_t salt) const;
  Side SideOf(int side, float inset) const;
  // A flat rectangle on a side, `along` metres from its start and `y` up, `offset` out of the wall.
  void AddPanel(ColourBatch& batch, const Side& side, float along, float y, float width, float height, float offset,
                hs::Color color) const;
  void AddShopFloor(const Side& side, int sideIndex) const;
  void AddWindowRows(const Side& side, int sideIndex, float bottom) const;
  bool FacesStreet(int side) const;
  void AddCurtainWall() const;
  void AddFlatRoof(float top, hs::Color trim) const;
  void AddRooftopBoxes(float top) const;
  void AddTerrace() const;
  void AddTowerCrown(float top, hs::Color body) const;
  void AddWindow(const Side& side, float along, float y, float width, float height, uint32_t salt) const;
  float TerraceHeightAt(const hs::Vector3& at) const;
  void AddTerraceHouses() const;
  void AddWindowBands(float bottom, float top) const;

  const CityLayout::Building& b_;
  const int index_;
  const CityRect block_;
  const Style style_;
  ColourBatch& walls_;
  ColourBatch& lit_;
};

}  // namespace scenes
