/*
 * Plans a ride over the city's grid of streets as a list of points to steer by, with the stop
 * lines met on the way in riding order. PlanRide places the start and the goal on streets, picks
 * the junction where the ride leaves the first and the one where it enters the last, and has
 * FindPaths search between them. The chain of junctions found is then turned into points in the
 * right-hand lane. The constructor's sorted stops per street serve both steps. Directions are
 * small codes made by DirectionOf, while a sign of 1 or -1 tells whether the coordinate along a
 * street grows or falls.
 */
#include "app/autoplay/RoadPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "minimap/TravelDirection.h"
#include "scenes/city/CityLayout.h"

namespace autoplay {
namespace {

using hs::Vector3;
using scenes::CityLayout;

// A turn costs as much as this many metres, so that of two ways of nearly equal length the one
// with fewer corners wins.
constexpr float kTurnCost = 30;
// A junction this close behind or ahead counts as passed: the rider cannot turn in it any more.
constexpr float kJunctionReach = 8;
// How far beyond the road's edge a point still belongs to it (the footpath and a bit).
constexpr float kRoadMargin = 5;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Metres ahead of the start at which a plan joins its lane.
constexpr float kJoinAhead = 12;

using Way = hs::game::TravelDirection;

}  // namespace

// Both lists are indexed by junction * kDirections + direction of arrival. An unreached state has
// infinite cost, and previous is -1 there and at the start.
struct RoadPlanner::Search {
  std::vector<float> cost;
  std::vector<int> previous;
};

// Lists the junctions on each street by their coordinate along it. A junction with a negative
// street index has no street on that axis and adds no stop for it.
RoadPlanner::RoadPlanner(const CityLayout& layout, float laneOffset) : layout_(layout), laneOffset_(laneOffset) {
  stops_.resize(layout.streets.size());
  for (size_t j = 0; j < layout.junctions.size(); ++j) {
    const auto& junction = layout.junctions[j];
    for (int street : {junction.ewStreet, junction.nsStreet})
      if (street >= 0) stops_[street].push_back({static_cast<int>(j), Along(street, junction.position)});
  }
  for (auto& stops : stops_)
    std::sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.along < b.along; });
}

float RoadPlanner::Along(int street, Vector3 p) const {
  return layout_.streets[street].axis == CityLayout::Axis::EastWest ? p.x : p.z;
}

int RoadPlanner::LawfulSign(int street) const {
  const Vector3& d = layout_.streets[street].direction;
  return (layout_.streets[street].axis == CityLayout::Axis::EastWest ? d.x : d.z) >= 0 ? 1 : -1;
}

// Gives 0 for growing x, 1 for falling x, 2 for growing z and 3 for falling z. Search states and
// lane offsets rest on these codes agreeing with Way's.
int RoadPlanner::DirectionOf(int street, int sign) const {
  const bool ew = layout_.streets[street].axis == CityLayout::Axis::EastWest;
  return (ew ? 0 : 2) + (sign > 0 ? 0 : 1);
}

int RoadPlanner::StreetThrough(int junction, int direction) const {
  const auto& j = layout_.junctions[junction];
  return Way::AlongX(direction) ? j.ewStreet : j.nsStreet;
}

// Gives -1 when the point is on no street. A zero heading is allowed and leaves the choice to
// distance alone, which is how goals are looked up.
int RoadPlanner::StreetAt(Vector3 p, Vector3 heading) const {
  const float reach = layout_.roadWidth / 2 + kRoadMargin;
  int best = -1;
  float bestScore = kInfinity;
  for (size_t i = 0; i < layout_.streets.size(); ++i) {
    const auto& s = layout_.streets[i];
    const bool ew = s.axis == CityLayout::Axis::EastWest;
    const float across = std::fabs((ew ? p.z : p.x) - s.at);
    const float along = ew ? p.x : p.z;
    if (across > reach || along < s.from - reach || along > s.to + reach) continue;
    // Inside a junction both streets qualify: the heading decides, then the distance.
    const float alignment = std::fabs(ew ? heading.x : heading.z);
    // With a reach of 10, a rider heading along x who is 2 m off the east-west street and 0 m off
    // the north-south one scores 2 - 10 = -8 against 0, so the east-west street wins although it
    // is farther.
    const float score = across - alignment * reach;
    if (score < bestScore) {
      bestScore = score;
      best = static_cast<int>(i);
    }
  }
  return best;
}

int RoadPlanner::NearestStreet(Vector3 p) const {
  int best = -1;
  float bestDistance = kInfinity;
  for (size_t i = 0; i < layout_.streets.size(); ++i) {
    const auto& s = layout_.streets[i];
    const bool ew = s.axis == CityLayout::Axis::EastWest;
    // Clamped to the street's ends, so a point beyond an end is measured to that end and not to
    // the endless line through the street.
    const float along = std::clamp(ew ? p.x : p.z, s.from, s.to);
    const float across = (ew ? p.z : p.x) - s.at;
    const float d = std::hypot(across, (ew ? p.x : p.z) - along);
    if (d < bestDistance) bestDistance = d, best = static_cast<int>(i);
  }
  return best;
}

Vector3 RoadPlanner::StreetPoint(int street, float along) const {
  const auto& s = layout_.streets[street];
  along = std::clamp(along, s.from, s.to);
  return s.axis == CityLayout::Axis::EastWest ? Vector3(along, 0, s.at) : Vector3(s.at, 0, along);
}

// Going straight, the point lies one lane offset to the right of the centre. For a turn both
// offsets add up to where the two lanes cross: with an offset of 3 and the centre at x 100, z 50,
// arriving along +x and leaving along +z gives x 103, z 47. Opposite directions would cancel out,
// but the search makes no U-turns.
Vector3 RoadPlanner::LanePoint(int junction, int in, int out) const {
  const Vector3 centre = layout_.junctions[junction].position;
  Vector3 p = centre + CityLayout::RightOf(Way::UnitOf(in)) * laneOffset_;
  if (out != in) p += CityLayout::RightOf(Way::UnitOf(out)) * laneOffset_;
  return p;
}

// Into the lane soon after the start rather than drifting into it all the way to the next turn.
Vector3 RoadPlanner::JoinPoint(int street, int direction, float startAt) const {
  // Ahead means along the direction's sign: from 100 on a street ridden towards falling values the
  // lane is joined at 88. StreetPoint keeps this within the street's ends.
  const float along = startAt + kJoinAhead * static_cast<float>(Way::SignOf(direction));
  return StreetPoint(street, along) + CityLayout::RightOf(Way::UnitOf(direction)) * laneOffset_;
}

// Dijkstra's search over pairs of junction and direction of arrival. The direction has to be part
// of the state because the price of leaving a junction depends on how it was entered. The start
// costs 0 and counts as arrived at in startDirection, so a turn in the very first junction is
// charged too.
void RoadPlanner::FindPaths(int startJunction, int startDirection, bool lawless, Search& search) const {
  const size_t states = layout_.junctions.size() * kDirections;
  search.cost.assign(states, kInfinity);
  search.previous.assign(states, -1);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const int start = startJunction * kDirections + startDirection;
  search.cost[start] = 0;
  open.push({0.f, start});
  while (!open.empty()) {
    const auto [cost, state] = open.top();
    open.pop();
    // A state that got cheaper is pushed again while its old entry stays in the queue; that dearer
    // entry is dropped here.
    if (cost > search.cost[state]) continue;
    const int junction = state / kDirections;
    const int in = state % kDirections;
    for (int out = 0; out < kDirections; ++out) {
      if (out == Way::Opposite(in)) continue;  // no U-turns in a junction
      const int street = StreetThrough(junction, out);
      if (street < 0) continue;
      if (!lawless && Way::SignOf(out) != LawfulSign(street)) continue;
      const auto& stops = stops_[street];
      const float here = Along(street, layout_.junctions[junction].position);
      // The neighbouring junction on this street in the direction of `out`.
      int next = -1;
      float distance = kInfinity;
      for (const Stop& s : stops) {
        const float d = (s.along - here) * static_cast<float>(Way::SignOf(out));
        // The junction itself has d = 0 and those behind are negative, so the 1 m floor leaves
        // just the ones ahead.
        if (d > 1 && d < distance) {
          distance = d;
          next = s.junction;
        }
      }
      if (next < 0) continue;
      const int to = next * kDirections + out;
      // A 200 m stretch costs 200 straight on and 230 after a turn.
      const float total = cost + distance + (out == in ? 0 : kTurnCost);
      if (total < search.cost[to]) {
        search.cost[to] = total;
        search.previous[to] = state;
        open.push({total, to});
      }
    }
  }
}

// Collects the stop lines that face the way the leg is ridden and lie strictly between its ends.
// They are appended to the plan, so legs have to be handed over in riding order.
void RoadPlanner::AddStopLines(const Leg& leg, Plan& plan) const {
  const Vector3 unit = Way::UnitOf(leg.direction);
  std::vector<std::pair<float, int>> met;
  for (size_t i = 0; i < layout_.stopLines.size(); ++i) {
    const auto& line = layout_.stopLines[i];
    if (line.street != leg.street || Vector3::Dot(line.direction, unit) <= 0) continue;
    const float at = Along(leg.street, line.position);
    const float sign = static_cast<float>(Way::SignOf(leg.direction));
    // The sign makes both tests work in either direction: on a leg from 100 to 40 a line at 60 is
    // 40 m in and 20 m short of the end, so it counts. The distance comes first in the pair to
    // sort by it.
    if ((at - leg.from) * sign > 0 && (leg.to - at) * sign > 0) met.emplace_back((at - leg.from) * sign, i);
  }
  std::sort(met.begin(), met.end());
  for (const auto& [distance, index] : met) plan.stopLines.push_back(index);
}

// Tries the allowed pairs of starting and arriving direction and keeps the shortest plan, turn
// costs included. If no pair gives a way, the plan comes back as it was constructed.
RoadPlanner::Plan RoadPlanner::PlanRide(Vector3 from, Vector3 heading, Vector3 goal, bool lawless) const {
  Plan best;
  const int startStreet = StreetAt(from, heading);
  // A goal off the streets (a lot in a block) is reached from the nearest point of a street.
  const int goalStreet = StreetAt(goal, Vector3::zero) >= 0 ? StreetAt(goal, Vector3::zero) : NearestStreet(goal);
  // The start has no fallback to the nearest street as the goal has: a rider off the streets gets
  // no plan.
  if (startStreet < 0 || goalStreet < 0) return best;
  const float startAt = Along(startStreet, from);
  const float goalAt = Along(goalStreet, goal);
  const bool offStreet = StreetAt(goal, Vector3::zero) < 0;
  const Vector3 kerb = StreetPoint(goalStreet, goalAt);
  const Vector3 axis = DirectionOf(startStreet, 1) == 0 ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
  const int headingSign = Vector3::Dot(heading, axis) >= 0 ? 1 : -1;
  // A lawless ride sets off the way the rider faces and may reach the goal from either side. A
  // lawful one takes the street's own direction at both ends, whatever the heading.
  const std::vector<int> startSigns =
      lawless ? std::vector<int>{headingSign} : std::vector<int>{LawfulSign(startStreet)};
  const std::vector<int> goalSigns = lawless ? std::vector<int>{1, -1} : std::vector<int>{LawfulSign(goalStreet)};

  float bestCost = kInfinity;
  for (int startSign : startSigns) {
    for (int goalSign : goalSigns) {
      const int startDirection = DirectionOf(startStreet, startSign);
      const int goalDirection = DirectionOf(goalStreet, goalSign);
      Plan plan;
      // On the goal's street already, riding towards it.
      if (startStreet == goalStreet && startSign == goalSign && (goalAt - startAt) * startSign > 0) {
        plan.found = true;
        // The join point lies 12 m ahead, so on a ride of 24 m or less it is left out and the
        // rider goes straight for the goal.
        if (std::fabs(goalAt - startAt) > 2 * kJoinAhead)
          plan.points.push_back(JoinPoint(startStreet, startDirection, startAt));
        if (offStreet) plan.points.push_back(kerb);
        plan.points.push_back(goal);
        plan.length = std::fabs(goalAt - startAt);
        AddStopLines({startStreet, startDirection, startAt, goalAt}, plan);
        if (plan.length < bestCost) {
          bestCost = plan.length;
          best = plan;
        }
        // No way round the block is tried for this pair, as the direct one is at hand. A goal
        // behind the rider fails the test above and goes through the junction search instead.
        continue;
      }
      // The first junction ahead, and the last one before the goal.
      int exit = -1, entry = -1;
      float exitAt = 0, entryAt = 0, exitDistance = kInfinity, entryDistance = kInfinity;
      for (const Stop& s : stops_[startStreet]) {
        const float d = (s.along - startAt) * static_cast<float>(startSign);
        if (d > kJunctionReach && d < exitDistance) exitDistance = d, exit = s.junction, exitAt = s.along;
      }
      for (const Stop& s : stops_[goalStreet]) {
        const float d = (goalAt - s.along) * static_cast<float>(goalSign);
        if (d > 0 && d < entryDistance) entryDistance = d, entry = s.junction, entryAt = s.along;
      }
      // Without a junction ahead to leave by, or one before the goal to come in by, this pair of
      // directions has no way.
      if (exit < 0 || entry < 0) continue;
      Search search;
      // Arrive at the entry junction in any direction, then turn onto the goal's street.
      float reached = kInfinity;
      int last = -1;
      FindPaths(exit, startDirection, lawless, search);
      for (int in = 0; in < kDirections; ++in) {
        // Arriving against the goal's direction would need a U-turn in the entry junction.
        if (in == Way::Opposite(goalDirection)) continue;
        const int state = entry * kDirections + in;
        // The last turn is not in the search's costs, so it is added here. If exit and entry are
        // the same junction, the start state itself is the answer: 0 for going straight on, 30 for
        // a turn.
        const float c = search.cost[state] + (in == goalDirection ? 0 : kTurnCost);
        if (c < reached) reached = c, last = state;
      }
      if (last < 0 || reached == kInfinity) continue;
      const float total = exitDistance + reached + entryDistance;
      if (total >= bestCost) continue;
      std::vector<int> chain;
      // Walks back from the goal's end to the start, whose previous stays -1: its cost of 0 cannot
      // be bettered, since each step adds distance.
      for (int s = last; s >= 0; s = search.previous[s]) chain.push_back(s);
      std::reverse(chain.begin(), chain.end());
      plan.found = true;
      plan.length = total;
      if (exitDistance > 2 * kJoinAhead) plan.points.push_back(JoinPoint(startStreet, startDirection, startAt));
      // AddStopLines leaves out a line exactly at a leg's end, so the leg is drawn 1 m past the
      // junction's position to take in a line that stands right there. The legs between junctions
      // do the same.
      AddStopLines({startStreet, startDirection, startAt, exitAt + static_cast<float>(startSign)}, plan);
      for (size_t k = 0; k < chain.size(); ++k) {
        const int junction = chain[k] / kDirections;
        const int in = chain[k] % kDirections;
        // In the last junction of the chain the way out is onto the goal's street.
        const int out = k + 1 < chain.size() ? chain[k + 1] % kDirections : goalDirection;
        plan.points.push_back(LanePoint(junction, in, out));
        if (k + 1 < chain.size()) {
          const int street = StreetThrough(junction, out);
          const float a = Along(street, layout_.junctions[junction].position);
          const float b = Along(street, layout_.junctions[chain[k + 1] / kDirections].position);
          AddStopLines({street, out, a, b + static_cast<float>(Way::SignOf(out))}, plan);
        }
      }
      AddStopLines({goalStreet, goalDirection, entryAt, goalAt}, plan);
      // The ride leaves the street at the point level with the goal, rather than cutting across
      // from the last junction.
      if (offStreet) plan.points.push_back(kerb);
      plan.points.push_back(goal);
      bestCost = total;
      best = plan;
    }
  }
  return best;
}

}  // namespace autoplay
