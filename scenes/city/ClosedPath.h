#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "scenes/city/CityRect.h"

namespace scenes {

// A closed loop of points in travel order, measured along its length: the lanes the AI cars
// circle and the footpath rings people walk.
class ClosedPath {
 public:
  explicit ClosedPath(std::vector<hs::Vector3> points);
  // Round a rectangle, counter-clockwise seen from above unless `clockwise`, with points at most
  // `step` metres apart.
  static ClosedPath AroundRect(const CityRect& rect, bool clockwise, float step);

  const std::vector<hs::Vector3>& points() const { return points_; }
  float length() const { return length_; }
  // The point `distance` along the loop (wrapped) and the direction of travel there.
  hs::Vector3 PointAt(float distance) const;
  hs::Vector3 DirectionAt(float distance) const;
  // The loop started at `distance`: that point first, then the following points in order.
  std::vector<hs::Vector3> StartingAt(float distance) const;
  // The index of the first point after `distance`.
  size_t NextIndex(float distance) const;
  ClosedPath Reversed() const;

 private:
  size_t Segment(float distance, float& along) const;

  std::vector<hs::Vector3> points_;
  std::vector<float> starts_;  // distance from the first point to each point
  float length_ = 0;
};

}  // namespace scenes
