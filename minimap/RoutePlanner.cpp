/*
 * Plans a route over one-way streets in three stages. Plan first snaps both ends to streets with
 * PlaceOf, then picks the first junction ahead of the start and the last one before the goal, and
 * lets Chain search for the cheapest way between them. The resulting junction states become lane
 * and corner points. The constructor fills the per-street junction lists that the junction lookups
 * read; after that the planner's methods only read its data.
 */
#include "minimap/RoutePlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <utility>

#include "minimap/TravelDirection.h"

namespace hs::game {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// A turn costs as much as this many metres, so that of two nearly equal ways the one with fewer
// corners is shown.
constexpr float kTurnCost = 25;
// How far beyond the road's edge a point still belongs to it (the footpath and a little more).
constexpr float kRoadMargin = 5;

using Way = TravelDirection;

// To the right of a travel direction on the ground (+x is east, +z north).
Vector3 RightOf(int direction) {
  // Moving +x gives (0, 0, -1), which is south; moving +z gives (1, 0, 0), which is east.
  const Vector3 u = Way::UnitOf(direction);
  return {u.z, 0, -u.x};
}

}  // namespace

RoutePlanner::RoutePlanner(RoadGraph graph) : graph_(std::move(graph)) {
  stops_.resize(graph_.streets.size());
  for (size_t j = 0; j < graph_.junctions.size(); ++j) {
    const RoadGraph::Junction& junction = graph_.junctions[j];
    // A junction is listed under both of its streets; a negative index means it has no street on
    // that axis.
    for (int street : {junction.xStreet, junction.zStreet})
      if (street >= 0 && street < static_cast<int>(stops_.size()))
        stops_[street].push_back({static_cast<int>(j), Along(street, junction.position)});
  }
  for (auto& stops : stops_)
    std::sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.along < b.along; });
}

float RoutePlanner::LengthOf(const std::vector<Vector3>& points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Vector3::Distance(points[i - 1], points[i]);
  return length;
}

float RoutePlanner::Along(int street, Vector3 p) const { return graph_.streets[street].alongX ? p.x : p.z; }

// The numbering must agree with TravelDirection, because Opposite and UnitOf are applied to the
// result: a street along z with a negative sign gives 2 + 1 = 3.
int RoutePlanner::DirectionOf(int street) const {
  const RoadGraph::Street& s = graph_.streets[street];
  return (s.alongX ? 0 : 2) + (s.sign > 0 ? 0 : 1);
}

// Keeps two candidates in one pass: the best-scoring street within reach, and the nearest of all
// as the fallback. The graph must hold a street, or the returned index is -1; Plan checks this
// first. Each street needs from <= to for the clamp.
RoutePlanner::Place RoutePlanner::PlaceOf(Vector3 p, Vector3 heading) const {
  const float reach = graph_.roadWidth / 2 + kRoadMargin;
  Place on, nearest;
  float bestScore = kInfinity, bestDistance = kInfinity;
  for (size_t i = 0; i < graph_.streets.size(); ++i) {
    const RoadGraph::Street& s = graph_.streets[i];
    const float along = s.alongX ? p.x : p.z;
    const float across = std::fabs((s.alongX ? p.z : p.x) - s.at);
    const float clamped = std::clamp(along, s.from, s.to);
    // Past a street's end the overshoot counts too, so the distance is to the segment and not to
    // its endless line.
    const float distance = std::hypot(across, along - clamped);
    if (distance < bestDistance) bestDistance = distance, nearest = {static_cast<int>(i), clamped};
    if (distance > reach) continue;
    // Inside a junction both streets qualify: the heading decides, then the distance.
    const float score = across - std::fabs(s.alongX ? heading.x : heading.z) * reach;
    if (score < bestScore) bestScore = score, on = {static_cast<int>(i), clamped};
  }
  return on.street >= 0 ? on : nearest;
}

Vector3 RoutePlanner::LanePoint(int street, float along) const {
  const RoadGraph::Street& s = graph_.streets[street];
  const Vector3 centre = s.alongX ? Vector3(along, 0, s.at) : Vector3(s.at, 0, along);
  return centre + RightOf(DirectionOf(street)) * graph_.laneOffset;
}

// In a turn the two lane offsets are perpendicular, so their sum is where the lanes cross. For a
// junction at (100, 50), an offset of 3 and a turn from +x to +z, that is x 103, z 47. Going
// straight on adds the offset once, or the point would leave the lane.
Vector3 RoutePlanner::CornerPoint(int junction, int in, int out) const {
  const Vector3 centre = graph_.junctions[junction].position;
  Vector3 p = centre + RightOf(in) * graph_.laneOffset;
  if (out != in) p += RightOf(out) * graph_.laneOffset;
  return {p.x, 0, p.z};
}

int RoutePlanner::NextJunction(int street, float along, float reach) const {
  const int sign = graph_.streets[street].sign;
  int best = -1;
  float bestDistance = kInfinity;
  for (const Stop& s : stops_[street]) {
    // Multiplying by the sign makes ahead positive on either kind of street: from 40 on a negative
    // street, stops at 10, 30 and 60 are at 30, 10 and -20, so the one at 30 is next.
    const float d = (s.along - along) * static_cast<float>(sign);
    if (d > reach && d < bestDistance) bestDistance = d, best = s.junction;
  }
  return best;
}

int RoutePlanner::PreviousJunction(int street, float along) const {
  const int sign = graph_.streets[street].sign;
  int best = -1;
  float bestDistance = kInfinity;
  for (const Stop& s : stops_[street]) {
    const float d = (along - s.along) * static_cast<float>(sign);
    // A junction exactly level with the given position does not count as before it.
    if (d > 0 && d < bestDistance) bestDistance = d, best = s.junction;
  }
  return best;
}

// Dijkstra's search over junctions paired with the direction of arrival. The direction belongs to
// the state because both the turn cost and the ban on turning back depend on it. Junction 5
// reached in direction 2 is state 5 * 4 + 2 = 22.
std::vector<int> RoutePlanner::Chain(int start, int entry, int goalDirection) const {
  const size_t states = graph_.junctions.size() * kDirections;
  std::vector<float> cost(states, kInfinity);
  std::vector<int> previous(states, -1);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost[start] = 0;
  open.push({0.f, start});
  while (!open.empty()) {
    const auto [here, state] = open.top();
    open.pop();
    // The queue cannot lower an entry's cost, so improved states are pushed again and the outdated
    // copies are dropped here.
    if (here > cost[state]) continue;
    const int junction = state / kDirections, in = state % kDirections;
    const RoadGraph::Junction& j = graph_.junctions[junction];
    for (int street : {j.xStreet, j.zStreet}) {
      if (street < 0) continue;
      const int out = DirectionOf(street);
      if (out == Way::Opposite(in)) continue;
      const float at = Along(street, j.position);
      // The reach of 1 metre keeps the search from finding the junction it is standing on.
      const int next = NextJunction(street, at, 1);
      if (next < 0) continue;
      const float step = std::fabs(Along(street, graph_.junctions[next].position) - at);
      const int to = next * kDirections + out;
      // A 300 metre way with one turn costs 325 and beats a 290 metre way with three turns, which
      // costs 365.
      const float total = here + step + (out == in ? 0 : kTurnCost);
      if (total >= cost[to]) continue;
      cost[to] = total;
      previous[to] = state;
      open.push({total, to});
    }
  }
  int last = -1;
  float reached = kInfinity;
  // The turn from the entry junction onto the goal's street is charged here too, so the cheapest
  // arrival is not always the one with the lowest cost so far.
  for (int in = 0; in < kDirections; ++in) {
    if (in == Way::Opposite(goalDirection)) continue;
    const int state = entry * kDirections + in;
    const float c = cost[state] + (in == goalDirection ? 0 : kTurnCost);
    if (c < reached) reached = c, last = state;
  }
  std::vector<int> chain;
  if (last < 0 || reached == kInfinity) return chain;
  // The start's predecessor stays -1, since no way back to it can cost less than 0; that ends the
  // walk.
  for (int s = last; s >= 0; s = previous[s]) chain.push_back(s);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

RoutePlanner::Route RoutePlanner::Plan(Vector3 from, Vector3 heading, Vector3 goal) const {
  Route route;
  if (graph_.streets.empty()) return route;
  const Place start = PlaceOf(from, heading);
  // The goal has no heading, so the closest street takes it.
  const Place end = PlaceOf(goal, Vector3::zero);
  const int startDirection = DirectionOf(start.street), goalDirection = DirectionOf(end.street);
  const float startSign = static_cast<float>(graph_.streets[start.street].sign);
  const Vector3 ground{goal.x, 0, goal.z};
  route.points.push_back(LanePoint(start.street, start.along));
  // Only a goal ahead on the same street is reached directly; one behind needs a way round through
  // junctions, as the street is one-way.
  if (start.street == end.street && (end.along - start.along) * startSign > 0) {
    route.points.push_back(ground);
    route.length = LengthOf(route.points);
    return route;
  }
  // A junction the player is already inside is behind him.
  const int exit = NextJunction(start.street, start.along, graph_.roadWidth / 2);
  const int entry = PreviousJunction(end.street, end.along);
  const std::vector<int> chain =
      exit < 0 || entry < 0 ? std::vector<int>{} : Chain(exit * kDirections + startDirection, entry, goalDirection);
  // Returns a fresh route, because the start point already added would make found() true.
  if (chain.empty()) return {};
  for (size_t k = 0; k < chain.size(); ++k) {
    const int in = chain[k] % kDirections;
    // Each corner needs the direction it is left by: that of the next state, or the goal street's
    // after the last junction.
    const int out = k + 1 < chain.size() ? chain[k + 1] % kDirections : goalDirection;
    route.points.push_back(CornerPoint(chain[k] / kDirections, in, out));
  }
  route.points.push_back(ground);
  route.length = LengthOf(route.points);
  return route;
}

}  // namespace hs::game
