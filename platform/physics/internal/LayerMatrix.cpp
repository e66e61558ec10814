/*
 * Writes a layer pair into both rows, so Collides may ask in either order.
 */
#include "platform/physics/internal/LayerMatrix.h"

namespace hs {

void LayerMatrix::SetCollides(int a, int b, bool collides) {
  // Out-of-range layers wrap: 33 acts as layer 1.
  a &= 31;
  b &= 31;
  if (collides) {
    rows_[a] |= 1u << b;
    rows_[b] |= 1u << a;
  } else {
    rows_[a] &= ~(1u << b);
    rows_[b] &= ~(1u << a);
  }
}

}  // namespace hs
