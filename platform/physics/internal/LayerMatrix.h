#pragma once
// Private to hs_physics.
#include <array>
#include <cstdint>

namespace hs {

// Which pairs of layers (0..31) collide; symmetric, everything collides by default.
class LayerMatrix {
 public:
  LayerMatrix() { Reset(); }
  void Reset() { rows_.fill(0xFFFFFFFFu); }
  void SetCollides(int a, int b, bool collides);
  bool Collides(int a, int b) const { return (rows_[a & 31] >> (b & 31)) & 1u; }

 private:
  std::array<uint32_t, 32> rows_;
};

}  // namespace hs
