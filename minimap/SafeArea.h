#pragma once

#include <vector>

#include "base/GameNamespace.h"
#include "platform/math/Vector2.h"
#include "platform/render/Rect.h"

namespace hs::game {

// Where a guide on the screen's edge may stand without being covered: as far out from the
// screen's centre towards a direction as the screen allows, pulled in until its box keeps
// `margin` clear of every panel. All in screen pixels.
class SafeArea {
 public:
  // The centre of a box of half size `half`; the screen's centre when no place on the way out
  // is clear.
  static Vector2 Place(const Rect& screen, Vector2 direction, Vector2 half, const std::vector<Rect>& panels,
                       float margin);
};

}  // namespace hs::game
