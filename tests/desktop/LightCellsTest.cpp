// The ground grid of local lights: each place is lit by the lamps that reach it, the strongest
// first, however many are lit in the view.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/desktop/LightCells.h"

namespace hs {
namespace {

bool Holds(const std::array<float, LightCells::kPerCell>& cell, int index) {
  return std::find(cell.begin(), cell.end(), static_cast<float>(index)) != cell.end();
}

// Lamps every 30 m along a 600 m street, each reaching 20 m: far more than one cell can hold.
std::vector<LightCells::Source> Street() {
  std::vector<LightCells::Source> lamps;
  for (int i = 0; i < 20; ++i) lamps.push_back({Vector3(static_cast<float>(i) * 30.f, 5, 0), 20, 1});
  return lamps;
}

TEST(LightCellsTest, EachPlaceOnTheStreetHoldsTheLampsThatReachIt) {
  LightCells cells;
  cells.Build(Street());
  for (int i = 0; i < 20; ++i) {
    const auto& under = cells.CellAt(static_cast<float>(i) * 30.f, 0);
    EXPECT_EQ(under[0], static_cast<float>(i + 1)) << "lamp " << i << " is strongest under itself";
    EXPECT_FALSE(Holds(under, i + 4 <= 20 ? i + 4 : i - 2)) << "lamp " << i << ": one 90 m away";
  }
  const auto& between = cells.CellAt(45, 0);
  EXPECT_TRUE(Holds(between, 2) && Holds(between, 3));
}

TEST(LightCellsTest, PlacesBeyondEveryLampStayDark) {
  struct Case {
    const char* name;
    std::vector<LightCells::Source> lamps;
    float x, z;
  };
  for (const Case& c : {Case{"no lamps", {}, 0, 0}, Case{"far from the street", Street(), 300, 500},
                        Case{"beyond its end", Street(), -400, 0}}) {
    LightCells cells;
    cells.Build(c.lamps);
    for (float id : cells.CellAt(c.x, c.z)) EXPECT_EQ(id, LightCells::kNone) << c.name;
  }
}

TEST(LightCellsTest, AFullCellKeepsTheStrongestLamps) {
  std::vector<LightCells::Source> lamps;
  for (int i = 0; i < 8; ++i) lamps.push_back({Vector3(1, 3, 1), 20, static_cast<float>(i + 1)});
  LightCells cells;
  cells.Build(lamps);
  const auto& cell = cells.CellAt(1, 1);
  EXPECT_EQ(cell[0], 8);
  EXPECT_EQ(cell[LightCells::kPerCell - 1], 8 - LightCells::kPerCell + 1);
}

TEST(LightCellsTest, AWideSpreadOfLampsStaysWithinTheLargestGrid) {
  const std::vector<LightCells::Source> lamps{{Vector3(-5000, 5, -5000), 20, 1}, {Vector3(5000, 5, 5000), 20, 1}};
  LightCells cells;
  cells.Build(lamps);
  EXPECT_LE(cells.width(), LightCells::kMaxSide);
  EXPECT_LE(cells.height(), LightCells::kMaxSide);
  EXPECT_EQ(cells.CellAt(5000, 5000)[0], 2);
}

}  // namespace
}  // namespace hs
