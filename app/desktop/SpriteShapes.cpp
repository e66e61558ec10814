#include "app/desktop/SpriteShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hs {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kEllipseSegments = 48;

// Where a fill pivots and starts: the pivot in fractions of the rectangle (y up), the start
// angle in degrees, and the full sweep of a complete fill.
struct Pivot {
  float px, py, start, full;
};

Pivot PivotOf(FillMethod method, int origin) {
  origin = std::clamp(origin, 0, 3);
  if (method == FillMethod::Radial90) {
    static const Pivot corners[4] = {{0, 0, 90, 90}, {0, 1, 0, 90}, {1, 1, -90, 90}, {1, 0, 180, 90}};
    return corners[origin];
  }
  if (method == FillMethod::Radial180) {
    static const Pivot edges[4] = {{0.5f, 0, 180, 180}, {0, 0.5f, 90, 180}, {0.5f, 1, 0, 180}, {1, 0.5f, -90, 180}};
    return edges[origin];
  }
  static const Pivot sides[4] = {
      {0.5f, 0.5f, -90, 360}, {0.5f, 0.5f, 0, 360}, {0.5f, 0.5f, 90, 360}, {0.5f, 0.5f, 180, 360}};
  return sides[origin];
}

// Distance from `c` along (dx, dy) to the edge of the box (y up).
float BoxExit(float cx, float cy, float dx, float dy, float x0, float y0, float x1, float y1) {
  float t = std::numeric_limits<float>::max();
  if (dx > 1e-6f) t = std::min(t, (x1 - cx) / dx);
  if (dx < -1e-6f) t = std::min(t, (x0 - cx) / dx);
  if (dy > 1e-6f) t = std::min(t, (y1 - cy) / dy);
  if (dy < -1e-6f) t = std::min(t, (y0 - cy) / dy);
  return std::max(t, 0.f);
}

}  // namespace

void SpriteShapes::Fill(ImDrawList* list, SpriteShape shape, ImVec2 min, ImVec2 max, ImU32 color) {
  const float w = max.x - min.x, h = max.y - min.y;
  switch (shape) {
    case SpriteShape::Rectangle:
      list->AddRectFilled(min, max, color);
      return;
    case SpriteShape::RoundedRectangle:
      list->AddRectFilled(min, max, color, 0.2f * std::min(w, h));
      return;
    case SpriteShape::Circle:
      Ellipse(list, min, max, color);
      return;
    case SpriteShape::Triangle:
      list->AddTriangleFilled(ImVec2(min.x + w / 2, min.y), ImVec2(max.x, max.y), ImVec2(min.x, max.y), color);
      return;
    case SpriteShape::Star:
      Star(list, min, max, color);
      return;
  }
}

void SpriteShapes::Ellipse(ImDrawList* list, ImVec2 min, ImVec2 max, ImU32 color) {
  const float cx = (min.x + max.x) / 2, cy = (min.y + max.y) / 2;
  const float rx = (max.x - min.x) / 2, ry = (max.y - min.y) / 2;
  for (int i = 0; i < kEllipseSegments; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / kEllipseSegments;
    list->PathLineTo(ImVec2(cx + rx * std::cos(a), cy + ry * std::sin(a)));
  }
  list->PathFillConvex(color);
}

// A five-pointed star, point up, as a fan of triangles around its centre (it is not convex).
void SpriteShapes::Star(ImDrawList* list, ImVec2 min, ImVec2 max, ImU32 color) {
  const float cx = (min.x + max.x) / 2, cy = (min.y + max.y) / 2;
  const float outer = std::min(max.x - min.x, max.y - min.y) / 2, inner = outer * 0.45f;
  ImVec2 points[10];
  for (int i = 0; i < 10; ++i) {
    const float a = -kPi / 2 + kPi * static_cast<float>(i) / 5;
    const float r = i % 2 ? inner : outer;
    points[i] = ImVec2(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  const ImDrawListFlags flags = list->Flags;
  // Anti-aliased fringes would show as seams between the fan's triangles.
  list->Flags &= ~ImDrawListFlags_AntiAliasedFill;
  for (int i = 0; i < 10; ++i) list->AddTriangleFilled(ImVec2(cx, cy), points[i], points[(i + 1) % 10], color);
  list->Flags = flags;
}

void SpriteShapes::Radial(ImDrawList* list, SpriteShape shape, ImVec2 min, ImVec2 max, ImU32 color, FillMethod method,
                          int origin, bool clockwise, float amount) {
  if (amount <= 0) return;
  if (amount >= 1) {
    Fill(list, shape, min, max, color);
    return;
  }
  // Work with y up inside the rectangle, then flip into ImGui's y-down coordinates.
  const float w = max.x - min.x, h = max.y - min.y;
  const Pivot p = PivotOf(method, origin);
  const float cx = p.px * w, cy = p.py * h;
  // Clockwise fills run from the start angle downwards; counter-clockwise ones from the other
  // end of the range upwards.
  const float from = clockwise ? p.start : p.start - p.full;
  const float sweep = (clockwise ? -1.f : 1.f) * p.full * amount;
  const bool ellipse = shape == SpriteShape::Circle && method == FillMethod::Radial360;
  const int segments = std::max(4, static_cast<int>(std::ceil(std::fabs(sweep) / 4)));
  auto edge = [&](float degrees) {
    const float a = degrees * kPi / 180, dx = std::cos(a), dy = std::sin(a);
    const float t = ellipse ? 1.f : BoxExit(cx, cy, dx, dy, 0, 0, w, h);
    const float x = ellipse ? cx + dx * w / 2 : cx + dx * t;
    const float y = ellipse ? cy + dy * h / 2 : cy + dy * t;
    return ImVec2(min.x + x, max.y - y);
  };
  const ImVec2 center(min.x + cx, max.y - cy);
  const ImDrawListFlags flags = list->Flags;
  list->Flags &= ~ImDrawListFlags_AntiAliasedFill;
  ImVec2 previous = edge(from);
  for (int i = 1; i <= segments; ++i) {
    const ImVec2 next = edge(from + sweep * static_cast<float>(i) / static_cast<float>(segments));
    list->AddTriangleFilled(center, previous, next, color);
    previous = next;
  }
  list->Flags = flags;
}

}  // namespace hs
