#pragma once
#include <array>
#include <vector>

#include "platform/math/Vector3.h"

namespace hs {

// A grid over the ground (world X and Z) telling each cell which few local lights reach it, so
// that every surface is lit by its own nearest lamps however many are lit in the view, at a
// bounded cost per pixel. The grid covers the reach of all the lights it was built from plus
// one empty cell on every side: a point beyond the grid reads its clamped edge cell, which holds
// no light.
class LightCells {
 public:
  static constexpr int kPerCell = 4;
  // Slot value of a cell with fewer lights than kPerCell: the first light record, kept dark.
  static constexpr int kNone = 0;
  static constexpr float kCellSize = 8;
  static constexpr int kMaxSide = 256;

  struct Source {
    Vector3 position;
    float range = 0;
    float strength = 0;  // the brightest colour channel, to rank lights competing for a cell
  };

  // `sources[i]` becomes light index i + 1 (index 0 is the dark record).
  void Build(const std::vector<Source>& sources);

  int width() const { return width_; }
  int height() const { return height_; }
  // The world X and Z of the grid's corner and the cells per metre.
  float originX() const { return originX_; }
  float originZ() const { return originZ_; }
  float cellsPerMetre() const { return 1 / cellSize_; }
  // Row-major cells, kPerCell light indices each, the strongest at the cell centre first.
  const std::vector<std::array<float, kPerCell>>& cells() const { return cells_; }
  // The cell holding world point (x, z), clamped to the grid.
  const std::array<float, kPerCell>& CellAt(float x, float z) const;

 private:
  void Insert(int cell, int index, float weight);
  // The cell `offset` metres from the grid's corner along a side of `cells`, clamped to it.
  int CellIndex(float offset, int cells) const;

  int width_ = 1, height_ = 1;
  float originX_ = 0, originZ_ = 0, cellSize_ = kCellSize;
  std::vector<std::array<float, kPerCell>> cells_{std::array<float, kPerCell>{}};
  std::vector<std::array<float, kPerCell>> weights_;
};

}  // namespace hs
