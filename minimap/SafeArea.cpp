/*
 * Finds a free spot for a box by starting at the screen's edge in the wanted direction and
 * stepping back towards the centre until the box, grown by the margin, overlaps no panel.
 */
#include "minimap/SafeArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hs::game {
namespace {

// Pixels the box moves inwards between two tries.
constexpr float kStep = 4;

// Panels that merely touch the box share no area and do not block it.
bool Clear(const Rect& box, const std::vector<Rect>& panels) {
  return std::none_of(panels.begin(), panels.end(), [&box](const Rect& panel) {
    const Rect common = Rect::Intersection(box, panel);
    return common.width > 0 && common.height > 0;
  });
}

}  // namespace

Vector2 SafeArea::Place(const Rect& screen, Vector2 direction, Vector2 half, const std::vector<Rect>& panels,
                        float margin) {
  const Vector2 centre{screen.x + screen.width / 2, screen.y + screen.height / 2};
  const float length = std::hypot(direction.x, direction.y);
  const Vector2 d = length > 1e-6f ? Vector2(direction.x / length, direction.y / length) : Vector2(0, -1);
  constexpr float kFar = std::numeric_limits<float>::max();
  // The smaller reach is the edge met first. On a 1000 by 600 screen with half size 50, margin 10
  // and direction (0.6, 0.8), the reaches are about 733 and 300, so the search starts 300 out.
  const float reachX = std::abs(d.x) > 1e-6f ? (screen.width / 2 - half.x - margin) / std::abs(d.x) : kFar;
  const float reachY = std::abs(d.y) > 1e-6f ? (screen.height / 2 - half.y - margin) / std::abs(d.y) : kFar;
  for (float t = std::min(reachX, reachY); t > 0; t -= kStep) {
    const Vector2 p{centre.x + d.x * t, centre.y + d.y * t};
    const Rect box(p.x - half.x - margin, p.y - half.y - margin, 2 * (half.x + margin), 2 * (half.y + margin));
    if (Clear(box, panels)) return p;
  }
  // Also reached when the box does not fit the screen; the centre itself is not tested against the
  // panels.
  return centre;
}

}  // namespace hs::game
