#pragma once

#include <vector>

#include "base/GameNamespace.h"
#include "minimap/RoadGraph.h"
#include "platform/math/Vector3.h"

namespace hs::game {

// Finds the lawful way over a road graph from a point to a goal: along each street only in its
// direction, turning only at junctions, never back the way it came. The way is a polyline
// through the middle of the lane to the right of the travel direction, cutting each corner from
// one lane to the other, and it ends on the goal.
class RoutePlanner {
 public:
  struct Route {
    std::vector<Vector3> points;  // in travel order, on the ground
    float length = 0;             // metres along the points
    bool found() const { return !points.empty(); }
  };

  explicit RoutePlanner(RoadGraph graph);

  // From a point (on a street or beside one) facing `heading` to `goal`; none when the graph
  // holds no street or no lawful way leads there.
  Route Plan(Vector3 from, Vector3 heading, Vector3 goal) const;

  const RoadGraph& graph() const { return graph_; }
  // Metres along a polyline.
  static float LengthOf(const std::vector<Vector3>& points);

  // Travel directions: +x, -x, +z, -z.
  static constexpr int kDirections = 4;

 private:
  struct Stop {
    int junction;
    float along;
  };
  struct Place {
    int street = -1;
    float along = 0;
  };

  // The street a point is on, preferring the one along `heading` inside a junction; else the
  // nearest street.
  Place PlaceOf(Vector3 p, Vector3 heading) const;
  float Along(int street, Vector3 p) const;
  int DirectionOf(int street) const;
  Vector3 LanePoint(int street, float along) const;
  Vector3 CornerPoint(int junction, int in, int out) const;
  // The next junction on a street from `along` in its direction, beyond `reach`; -1 at the end.
  int NextJunction(int street, float along, float reach) const;
  // The last junction before `along` on a street, in its direction.
  int PreviousJunction(int street, float along) const;
  // The junction states (junction * kDirections + arrival direction) from the start one to the
  // cheapest arrival at `entry` that may go on in `goalDirection`; empty when none.
  std::vector<int> Chain(int start, int entry, int goalDirection) const;

  RoadGraph graph_;
  std::vector<std::vector<Stop>> stops_;  // per street, ascending along its axis
};

}  // namespace hs::game
