/*
 * Turns a list of corner points into a loop measured by length. The constructor records how far
 * along each point lies, Segment wraps a distance and finds its edge in that table, and the
 * position, direction and index lookups all go through Segment. Points and table are filled
 * together and never edited afterwards, so they stay in step.
 */
#include "scenes/city/ClosedPath.h"

#include <algorithm>
#include <cmath>

namespace scenes {

// The modulo adds the closing edge back to the first point: a unit square gets starts 0, 1, 2, 3
// and length 4.
ClosedPath::ClosedPath(std::vector<hs::Vector3> points) : points_(std::move(points)) {
  starts_.reserve(points_.size());
  for (size_t i = 0; i < points_.size(); ++i) {
    starts_.push_back(length_);
    length_ += hs::Vector3::Distance(points_[i], points_[(i + 1) % points_.size()]);
  }
}

ClosedPath ClosedPath::AroundRect(const CityRect& r, bool clockwise, float step) {
  const hs::Vector3 sw(r.x0, 0, r.z0), se(r.x1, 0, r.z0), ne(r.x1, 0, r.z1), nw(r.x0, 0, r.z1);
  const hs::Vector3 corners[4] = {sw, clockwise ? nw : se, ne, clockwise ? se : nw};
  std::vector<hs::Vector3> out;
  for (int i = 0; i < 4; ++i) {
    const hs::Vector3 a = corners[i], b = corners[(i + 1) % 4];
    // A 10 m side with step 4 gives ceil(2.5) = 3 pieces. The loop below leaves out the side's
    // end, because the next side begins with that corner.
    const int pieces = std::max(1, static_cast<int>(std::ceil(hs::Vector3::Distance(a, b) / step)));
    for (int k = 0; k < pieces; ++k) out.push_back(hs::Vector3::Lerp(a, b, static_cast<float>(k) / pieces));
  }
  return ClosedPath(std::move(out));
}

size_t ClosedPath::Segment(float distance, float& along) const {
  if (points_.size() < 2 || length_ <= 0) {
    along = 0;
    return 0;
  }
  // Floor, not truncation, so that negative distances wrap too: -1 on a loop of length 4 becomes
  // 3.
  distance -= std::floor(distance / length_) * length_;
  // The edge is the one before the first start beyond the distance: with starts 0, 1, 2, 3, a
  // distance of 1.5 finds index 2 and gives edge 1.
  const size_t i =
      static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), distance) - starts_.begin()) - 1;
  along = distance - starts_[i];
  return i;
}

hs::Vector3 ClosedPath::PointAt(float distance) const {
  if (points_.empty()) return hs::Vector3::zero;
  float along = 0;
  const size_t i = Segment(distance, along);
  return points_[i] + DirectionAt(distance) * along;
}

hs::Vector3 ClosedPath::DirectionAt(float distance) const {
  if (points_.size() < 2) return hs::Vector3::forward;
  float along = 0;
  const size_t i = Segment(distance, along);
  return (points_[(i + 1) % points_.size()] - points_[i]).normalized();
}

size_t ClosedPath::NextIndex(float distance) const {
  if (points_.empty()) return 0;
  float along = 0;
  return (Segment(distance, along) + 1) % points_.size();
}

std::vector<hs::Vector3> ClosedPath::StartingAt(float distance) const {
  std::vector<hs::Vector3> out{PointAt(distance)};
  const size_t next = NextIndex(distance);
  // The result has one point more than the loop and ends at the start of the edge it set out on;
  // started exactly on a point, it holds that point first and last.
  for (size_t k = 0; k < points_.size(); ++k) out.push_back(points_[(next + k) % points_.size()]);
  return out;
}

ClosedPath ClosedPath::Reversed() const {
  std::vector<hs::Vector3> reversed(points_.rbegin(), points_.rend());
  return ClosedPath(std::move(reversed));
}

}  // namespace scenes
