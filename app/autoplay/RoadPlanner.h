#pragma once
#include <vector>

#include "platform/math/Vector3.h"

namespace scenes {
class CityLayout;
}

namespace autoplay {

// Plans a ride over the city's streets: the junctions are the nodes, each stretch of a street
// between two junctions an edge, open in the street's lawful direction (or both ways when the
// rider ignores one-way streets). The plan is a list of points in the lane to the right of the
// travel direction, ending on the goal, with the stop lines met on the way.
class RoadPlanner {
 public:
  struct Plan {
    bool found = false;
    std::vector<hs::Vector3> points;  // lane points in riding order; the last is the goal
    std::vector<int> stopLines;       // indices into the layout's stop lines, in riding order
    float length = 0;                 // metres along the streets
  };

  // `laneOffset`: metres from the centre line to the right of the travel direction.
  RoadPlanner(const scenes::CityLayout& layout, float laneOffset);

  // From a point on a road facing `heading` to a goal on a road. Not found when either point is
  // off the streets or no lawful way leads there.
  Plan PlanRide(hs::Vector3 from, hs::Vector3 heading, hs::Vector3 goal, bool lawless) const;

  // The street under a point (within the road and its footpaths), preferring the one whose axis
  // lies along `heading`; -1 off the streets.
  int StreetAt(hs::Vector3 p, hs::Vector3 heading) const;

 private:
  // Travel directions: +x, -x, +z, -z.
  static constexpr int kDirections = 4;
  struct Stop {
    int junction;
    float along;
  };
  struct Leg {
    int street;
    int direction;
    float from, to;  // along the street's axis
  };
  struct Search;

  float Along(int street, hs::Vector3 p) const;
  int NearestStreet(hs::Vector3 p) const;
  // The point on a street's centre line at `along`, kept within the street.
  hs::Vector3 StreetPoint(int street, float along) const;
  int DirectionOf(int street, int sign) const;
  int LawfulSign(int street) const;
  hs::Vector3 LanePoint(int junction, int in, int out) const;
  // The lane point a little ahead of `startAt` on a street ridden in `direction`.
  hs::Vector3 JoinPoint(int street, int direction, float startAt) const;
  // Cheapest ways from a junction entered in a direction to every junction and arrival direction.
  void FindPaths(int startJunction, int startDirection, bool lawless, Search& search) const;
  void AddStopLines(const Leg& leg, Plan& plan) const;
  // The street through a junction along a direction's axis.
  int StreetThrough(int junction, int direction) const;

  const scenes::CityLayout& layout_;
  float laneOffset_;
  std::vector<std::vector<Stop>> stops_;  // per street, junctions ascending along its axis
};

}  // namespace autoplay
