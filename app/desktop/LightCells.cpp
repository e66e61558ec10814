/*
 * Bins local lights into a grid over the ground so that a point can look up the few that matter to
 * it. Build sizes the grid to the lights' combined reach, visits the square of cells around each
 * light and offers the light to those it touches through Insert, which keeps a short ranked list
 * per cell. The weights behind that ranking sit in a parallel array that is read only while
 * building.
 */
#include "app/desktop/LightCells.h"

#include <algorithm>
#include <cmath>

namespace hs {

void LightCells::Build(const std::vector<Source>& sources) {
  if (sources.empty()) {
    // The single cell holds only kNone. The old origin and cell size may stay, since CellIndex
    // clamps every point to cell 0.
    width_ = height_ = 1;
    cells_.assign(1, {});
    return;
  }
  float minX = sources[0].position.x, maxX = minX, minZ = sources[0].position.z, maxZ = minZ;
  for (const Source& s : sources) {
    minX = std::min(minX, s.position.x - s.range);
    maxX = std::max(maxX, s.position.x + s.range);
    minZ = std::min(minZ, s.position.z - s.range);
    maxZ = std::max(maxZ, s.position.z + s.range);
  }
  // Coarser cells when the lights spread wider than the largest grid of fine ones (one cell
  // spare for rounding besides the empty border).
  const float span = std::max(maxX - minX, maxZ - minZ);
  // A span of 80 keeps cells of 8 and needs 10 + 2 of them; a span of 5060 gives cells of 20 and
  // 253 + 2 = 255, one below kMaxSide.
  cellSize_ = std::max(kCellSize, span / static_cast<float>(kMaxSide - 3));
  originX_ = minX - cellSize_;
  originZ_ = minZ - cellSize_;
  width_ = std::min(kMaxSide, static_cast<int>(std::ceil((maxX - minX) / cellSize_)) + 2);
  height_ = std::min(kMaxSide, static_cast<int>(std::ceil((maxZ - minZ) / cellSize_)) + 2);
  const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  cells_.assign(count, {});
  weights_.assign(count, {});
  for (size_t i = 0; i < sources.size(); ++i) {
    const Source& s = sources[i];
    const int x0 = CellIndex(s.position.x - s.range - originX_, width_);
    const int x1 = CellIndex(s.position.x + s.range - originX_, width_);
    const int z0 = CellIndex(s.position.z - s.range - originZ_, height_);
    const int z1 = CellIndex(s.position.z + s.range - originZ_, height_);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) {
        // Distance from the light to the nearest point of the cell, on the ground plane.
        const float cx = originX_ + static_cast<float>(x) * cellSize_,
                    cz = originZ_ + static_cast<float>(z) * cellSize_;
        // At most one difference is positive, and 0 wins when the light lies within the cell's
        // span. A light at x = 3 is 5 from a cell covering 8 to 16; with range 10 and dz = 0,
        // reach is 0.5 and the weight a quarter of the strength.
        const float dx = std::max({cx - s.position.x, 0.f, s.position.x - cx - cellSize_});
        const float dz = std::max({cz - s.position.z, 0.f, s.position.z - cz - cellSize_});
        const float reach = 1 - std::sqrt(dx * dx + dz * dz) / s.range;
        if (reach <= 0) continue;
        Insert(z * width_ + x, static_cast<int>(i) + 1, s.strength * reach * reach);
      }
  }
}

// Keeps the cell's slots sorted by weight, strongest first; a weaker light than all of a full
// cell's is left out.
void LightCells::Insert(int cell, int index, float weight) {
  auto& ids = cells_[static_cast<size_t>(cell)];
  auto& w = weights_[static_cast<size_t>(cell)];
  // Climbs from the end past empty and strictly weaker slots, so equal weights keep source order.
  // Weight 4 offered to 9, 5, 2 and an empty slot lands in slot 2.
  int slot = kPerCell;
  while (slot > 0 && (ids[static_cast<size_t>(slot - 1)] == kNone || w[static_cast<size_t>(slot - 1)] < weight)) --slot;
  if (slot == kPerCell) return;
  // Runs backwards so that each entry is copied before it is overwritten; in a full cell the last
  // one drops out.
  for (int k = kPerCell - 1; k > slot; --k) {
    ids[static_cast<size_t>(k)] = ids[static_cast<size_t>(k - 1)];
    w[static_cast<size_t>(k)] = w[static_cast<size_t>(k - 1)];
  }
  ids[static_cast<size_t>(slot)] = static_cast<float>(index);
  w[static_cast<size_t>(slot)] = weight;
}

int LightCells::CellIndex(float offset, int cells) const {
  return std::clamp(static_cast<int>(std::floor(offset / cellSize_)), 0, cells - 1);
}

const std::array<float, LightCells::kPerCell>& LightCells::CellAt(float x, float z) const {
  const int cx = CellIndex(x - originX_, width_);
  const int cz = CellIndex(z - originZ_, height_);
  return cells_[static_cast<size_t>(cz * width_ + cx)];
}

}  // namespace hs
