/*
 * Checks how city layout text is read, how a rectangle is cut by a hole, and whether the built-in
 * city can be ridden lawfully. The parser tests feed in the built-in text, whole or with one edit
 * made by Apply, which also gives the line number that the reported error is compared with. The
 * city tests take their layout from BuiltInCity::Layout(). For riding distances, LawfulRides turns
 * that layout into a one-way graph of junctions in its constructor, then answers from the graph
 * with a shortest-path search.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <queue>
#include <sstream>
#include <string>
#include <vector>

#include "scenes/city/BuiltInCity.h"
#include "scenes/city/CityLayoutParser.h"
#include "scenes/city/CityLayoutText.h"

namespace scenes {
namespace {

using Ground = CityLayout::Ground;

// A newline at the end of the text gives no extra empty entry, so entry i is line i + 1 of the
// text, which Apply relies on.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The built-in layout with one line replaced (or removed, or a line appended): the edit's line
// number is what an error about it must name.
struct Edit {
  std::string startsWith;   // the first line starting with this; empty appends a line
  std::string replacement;  // empty removes the line
};

// Gives the edited text and sets lineNumber to the edit's line, counted from 1. It stays 0 when no
// line starts with the wanted prefix; the text is then unchanged, so callers must check for 0.
std::string Apply(const Edit& edit, int& lineNumber) {
  std::vector<std::string> lines = Lines(CityLayoutText());
  std::ostringstream out;
  lineNumber = 0;
  if (edit.startsWith.empty()) {
    lines.push_back(edit.replacement);
    // Taken after the push, so this is the new last line's own number. Being non-zero, it also
    // keeps the loop below from replacing anything.
    lineNumber = static_cast<int>(lines.size());
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    // rfind with position 0 can match only at the start of the line, so this is a prefix test. The
    // check for 0 limits the edit to the first match: removing "police 13 -325.05" leaves other
    // layer 13 spots in place.
    if (lineNumber == 0 && lines[i].rfind(edit.startsWith, 0) == 0) {
      lineNumber = static_cast<int>(i) + 1;
      // The number is already set, so the caller can still tell that the edit took effect, though
      // the line itself is gone.
      if (edit.replacement.empty()) continue;
      out << edit.replacement << "\n";
      continue;
    }
    out << lines[i] << "\n";
  }
  return out.str();
}

// The counts fit five streets each way: 5 x 5 = 25 junctions with 4 x 4 = 16 blocks between them.
TEST(CityLayoutParser, BuiltInLayoutReadsAndDerivesTheCity) {
  CityLayout layout;
  CityLayoutParser::Error error;
  ASSERT_TRUE(CityLayoutParser::Parse(CityLayoutText(), layout, error)) << error.Describe("city_layout.txt");
  EXPECT_EQ(layout.streets.size(), 10u);
  EXPECT_EQ(layout.junctions.size(), 25u);
  EXPECT_EQ(layout.blocks.size(), 16u);
  // Every street enters four junctions; its first one has no approach.
  EXPECT_EQ(layout.stopLines.size(), 40u);
  EXPECT_EQ(layout.routes.size(), 8u);
  EXPECT_GT(layout.lamps.size(), 80u);
  EXPECT_GT(layout.buildings.size(), 30u);
  for (const auto& loop : layout.carLoops) EXPECT_GE(loop.waypoints.size(), 8u) << loop.name;
  for (const auto& loop : layout.walkLoops) EXPECT_GE(loop.waypoints.size(), 8u) << loop.name;
}

struct ErrorCase {
  const char* what;
  Edit edit;
  bool namesTheLine;  // false: a whole-city problem reported without a line
  // Looked for anywhere within the reported message, so a case can quote just the part that
  // matters.
  const char* message;
};

TEST(CityLayoutParser, ReportsTheFirstProblemWithItsLine) {
  const ErrorCase cases[] = {
      {"unknown keyword", {"", "tower 1 2"}, true, "unknown keyword 'tower'"},
      {"too few values", {"city ", "city 800"}, true, "city takes 2 values (WIDTH DEPTH), got 1"},
      {"not a number", {"road ", "road 12 four"}, true, "footpath width: 'four' is not a number"},
      {"layer against the street's axis",
       {"street Harbour_Road", "street Harbour_Road ew -320 -320 320 13"},
       true,
       "street Harbour_Road: layer 13 runs south, which is not along this east-west street"},
      {"layer out of range",
       {"street Harbour_Road", "street Harbour_Road ew -320 -320 320 17"},
       true,
       "the road layer must be 11 to 16"},
      {"street short of the grid",
       {"street Mill_Lane", "street Mill_Lane ew 160 -160 320 12"},
       true,
       "must run from -320 to 320"},
      {"name used twice", {"", "park Luigis 0 1"}, true, "the name 'Luigis' is used twice"},
      {"unknown reference object",
       {"lawful cat4Col", "lawful cat5Col -90"},
       true,
       "must be cat1Col, cat2Col, cat3Col or cat4Col"},
      {"car loop against the traffic",
       {"carloop Centre_Loop", "carloop Centre_Loop -320 -160 -160 0"},
       true,
       "carloop Centre_Loop: its streets do not all run the same way round (Market_Street west, Baker_Street north"},
      {"car loop off the streets",
       {"carloop Centre_Loop", "carloop Centre_Loop -150 -160 0 0"},
       true,
       "no street runs along the side at -150"},
      {"bay that opens onto no street",
       {"bay hiding    Old_Garage", "bay hiding Old_Garage -270 -220 -240 -200"},
       true,
       "bay Old_Garage must open onto exactly one street: it touches 0 block edges"},
      {"bay across a road",
       {"bay hiding    Old_Garage", "bay hiding Old_Garage -270 -170 -240 -150"},
       true,
       "must lie inside one block"},
      {"pickup on grass",
       {"route Luigis", "route Luigis 80 -365 80 324.5 80 328"},
       true,
       "route Luigis: the pickup point must be on a road"},
      {"customer on the road",
       {"route Luigis", "route Luigis -240 -4.5 80 324.5 80 324"},
       true,
       "the customer must stand on a footpath"},
      {"police spot on the wrong layer",
       {"police 11    -80 -325.05", "police 11 -80 -154.95"},
       true,
       "the spot must be on a road of layer 11"},
      {"landmark on the wrong ground",
       {"landmark Park", "landmark Park 8 110 0"},
       true,
       "Landmark_Park must stand on a park"},
      {"water outside a park", {"water ", "water 40 40 60 60"}, true, "water must lie inside a park"},
      {"too few police for a layer", {"police 13 -325.05", ""}, false, "road layer 13 has 1 police spot(s)"},
      {"missing bike", {"bike ", ""}, false, "the 'bike', 'bikeAtPS' and 'playerAtPS' lines are required"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    int line = 0;
    const std::string text = Apply(c.edit, line);
    // If the layout text changes and a prefix no longer matches, this stops the test here;
    // otherwise the unedited text would parse and look like a fault the parser missed.
    ASSERT_NE(line, 0) << "the edit found no line";
    CityLayout layout;
    CityLayoutParser::Error error;
    ASSERT_FALSE(CityLayoutParser::Parse(text, layout, error));
    EXPECT_EQ(error.line, c.namesTheLine ? line : 0);
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
  }
}

TEST(CityLayoutParser, DescribeNamesTheSourceAndLine) {
  // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ((CityLayoutParser::Error{12, "bad"}).Describe("city.txt"), "city.txt:12: bad");
  EXPECT_EQ((CityLayoutParser::Error{0, "missing"}).Describe("city.txt"), "city.txt: missing");
}

TEST(CityRect, MinusCoversExactlyTheRectangleOutsideTheHole) {
  const CityRect r{0, 0, 10, 6};
  // In order: a hole inside, over a corner, over one whole side, a band right across, clear of the
  // rectangle, and covering all of it.
  const CityRect holes[] = {{2, 2, 4, 4},  {-1, -1, 3, 3},   {8, -2, 12, 8},
                            {2, -1, 4, 7}, {20, 20, 30, 30}, {-1, -1, 11, 7}};
  for (const CityRect& hole : holes) {
    const auto pieces = r.Minus(hole);
    float area = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
      // Pieces that stay inside r, miss the hole and do not overlap one another can fall short
      // only by leaving a gap, which the area sum below would show.
      EXPECT_TRUE(r.ContainsRect(pieces[i]));
      EXPECT_FALSE(pieces[i].Overlaps(hole));
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(pieces[i].Overlaps(pieces[j]));
      area += pieces[i].width() * pieces[i].depth();
    }
    // Clamped at 0 because a hole clear of r gives negative overlaps: for the one at 20 to 30 they
    // are -10 and -14, whose product would wrongly take 140 off the area. The corner hole cuts 3 x
    // 3, leaving 60 - 9 = 51.
    const float cutW = std::max(0.f, std::min(r.x1, hole.x1) - std::max(r.x0, hole.x0));
    const float cutD = std::max(0.f, std::min(r.z1, hole.z1) - std::max(r.z0, hole.z0));
    EXPECT_FLOAT_EQ(area, r.width() * r.depth() - cutW * cutD);
  }
}

// Riding distances over the lawful street graph: junctions are nodes, each street leads from one
// junction to the next in its direction of travel.
class LawfulRides {
 public:
  // Keeps a reference to the city, which must outlive this object. Edges lead only to the next
  // junction in the direction of travel, so a street's last junction gets no edge from that
  // street.
  explicit LawfulRides(const CityLayout& city) : city_(city) {
    for (size_t s = 0; s < city.streets.size(); ++s) {
      const auto along = Along(static_cast<int>(s));
      for (size_t k = 0; k + 1 < along.size(); ++k)
        edges_[along[k].first].push_back({along[k + 1].first, std::fabs(along[k + 1].second - along[k].second)});
    }
  }
  // Shortest lawful ride from a to b, both points on roads between junctions.
  float Distance(const hs::Vector3& a, const hs::Vector3& b) const {
    // Both patches are dereferenced unchecked, so each point must lie on a patch that belongs to a
    // street.
    const int sa = city_.PatchAt(a.x, a.z)->street, sb = city_.PatchAt(b.x, b.z)->street;
    const float ua = Coordinate(sa, a), ub = Coordinate(sb, b);
    // A point behind on the same street can't be reached by turning back, so it takes the long way
    // through the graph. With junctions every 160 from -320 to 320 and travel towards +x, going
    // from 80 to -40 leaves through 160 (head 80) and comes in from -160 (tail 120).
    if (sa == sb && Ahead(sa, ua, ub)) return std::fabs(ub - ua);
    int from = -1, to = -1;
    float head = 0, tail = 0;
    for (const auto& [j, at] : Along(sa))
      if (from < 0 && Ahead(sa, ua, at)) from = j, head = std::fabs(at - ua);
    // Has no early stop, so the last junction before b wins, where the loop above keeps the first
    // one after a.
    for (const auto& [j, at] : Along(sb))
      if (Ahead(sb, at, ub)) to = j, tail = std::fabs(ub - at);
    // Happens when a is past its street's last junction or b is before its street's first.
    // Infinity then fails any upper limit on the distance.
    if (from < 0 || to < 0) return std::numeric_limits<float>::infinity();
    return head + Shortest(from)[to] + tail;
  }
  // Dijkstra's search from one junction; the result is indexed by junction, with infinity for
  // those that can't be reached.
  std::vector<float> Shortest(int from) const {
    std::vector<float> d(city_.junctions.size(), std::numeric_limits<float>::infinity());
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    d[from] = 0;
    open.push({0, from});
    while (!open.empty()) {
      auto [dist, node] = open.top();
      open.pop();
      // A junction is pushed again whenever a shorter way is found, so older, longer entries are
      // still in the queue and are dropped here.
      if (dist > d[node]) continue;
      // A junction where no street goes on has no entry, and at() would throw for it.
      if (!edges_.count(node)) continue;
      for (const auto& [next, w] : edges_.at(node))
        if (dist + w < d[next]) open.push({d[next] = dist + w, next});
    }
    return d;
  }

 private:
  // Only the sign matters to the callers: positive when the coordinate grows along the direction
  // of travel, negative when it falls.
  float Sign(int s) const {
    return city_.streets[s].axis == CityLayout::Axis::EastWest ? city_.streets[s].direction.x
                                                               : city_.streets[s].direction.z;
  }
  float Coordinate(int s, const hs::Vector3& p) const {
    return city_.streets[s].axis == CityLayout::Axis::EastWest ? p.x : p.z;
  }
  // Strict, so a point is not ahead of itself. With a negative sign, going from 100 to 40 gives
  // -60 times a negative, so 40 is ahead.
  bool Ahead(int s, float from, float to) const { return (to - from) * Sign(s) > 0; }
  std::vector<std::pair<int, float>> Along(int s) const {
    std::vector<std::pair<int, float>> out;
    for (size_t j = 0; j < city_.junctions.size(); ++j)
      if (city_.junctions[j].ewStreet == s || city_.junctions[j].nsStreet == s)
        out.emplace_back(static_cast<int>(j), Coordinate(s, city_.junctions[j].position));
    // Multiplying by the sign reverses the order on streets whose coordinate falls: 160 and 0
    // compare as -160 and 0, so 160 comes first.
    std::sort(out.begin(), out.end(),
              [&](const auto& a, const auto& b) { return a.second * Sign(s) < b.second * Sign(s); });
    return out;
  }
  const CityLayout& city_;
  // Junction index to the next junctions, each with the distance to it.
  std::map<int, std::vector<std::pair<int, float>>> edges_;
};

// Streets are one-way, so reaching a junction doesn't prove there is a way back; the search
// therefore starts from each junction in turn.
TEST(BuiltInCity, EveryJunctionReachesEveryOtherLawfully) {
  const CityLayout& city = BuiltInCity::Layout();
  const LawfulRides rides(city);
  for (size_t j = 0; j < city.junctions.size(); ++j)
    for (float d : rides.Shortest(static_cast<int>(j))) EXPECT_TRUE(std::isfinite(d)) << city.junctions[j].name;
}

TEST(BuiltInCity, EveryRouteIsALawfulRideOf600To1500Metres) {
  const CityLayout& city = BuiltInCity::Layout();
  const LawfulRides rides(city);
  for (const auto& route : city.routes) {
    const float d = rides.Distance(route.pickup, route.end);
    EXPECT_GE(d, 600.f) << route.name;
    EXPECT_LE(d, 1500.f) << route.name;
  }
}

TEST(BuiltInCity, LandmarksStandOnTheirGroundWithRoomAround) {
  const CityLayout& city = BuiltInCity::Layout();
  struct Row {
    std::string name;
    Ground ground;
    int layer;  // road landmarks: the layer, and they face its lawful direction
  };
  std::vector<Row> rows = {{"Landmark_Grass", Ground::Grass, 0},
                           {"Landmark_Footpath", Ground::Footpath, 0},
                           {"Landmark_Park", Ground::Park, 0}};
  for (int layer = 11; layer <= 16; ++layer)
    rows.push_back({"Landmark_Road" + std::to_string(layer), Ground::Road, layer});
  for (int cat = 1; cat <= 4; ++cat) rows.push_back({"Landmark_StopLineCat" + std::to_string(cat), Ground::Road, 0});
  rows.push_back({"Landmark_HidingZone", Ground::Bay, 0});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto* mark = city.FindLandmark(row.name);
    ASSERT_NE(mark, nullptr);
    const hs::Vector3 p = mark->spot.position;
    for (float dx : {-1.5f, 0.f, 1.5f})
      for (float dz : {-1.5f, 0.f, 1.5f}) {
        // Nine points, up to 1.5 to each side of the landmark, must all be on the right ground, so
        // one standing at an edge fails.
        const auto* under = city.PatchAt(p.x + dx, p.z + dz);
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(under->ground, row.ground);
        if (row.layer) {
          EXPECT_EQ(under->layer, row.layer);
        }
      }
    if (row.layer) {
      const hs::Vector3 facing = CityLayout::Forward(mark->spot.yaw);
      // For unit vectors, 0.99 allows a turn of about 8 degrees.
      EXPECT_GT(hs::Vector3::Dot(facing, city.LawfulDirection(row.layer)), 0.99f);
    }
    // Nothing that reacts to the player stands next to a landmark.
    for (const auto& r : city.routes)
      for (const auto& q : {r.pickup, r.end}) EXPECT_GT(hs::Vector3::Distance(p, q), 10.f) << r.name;
    for (const auto& police : city.policeSpots) EXPECT_GT(hs::Vector3::Distance(p, police.spot.position), 10.f);
  }
}

TEST(BuiltInCity, StopLineLandmarksStandInATriggerOfTheirCategory) {
  const CityLayout& city = BuiltInCity::Layout();
  for (int cat = 1; cat <= 4; ++cat) {
    const auto* mark = city.FindLandmark("Landmark_StopLineCat" + std::to_string(cat));
    ASSERT_NE(mark, nullptr);
    const bool inside = std::any_of(city.stopLines.begin(), city.stopLines.end(), [&](const CityLayout::StopLine& s) {
      // The offset from the trigger's middle is split into parts along and across its direction
      // and compared with half the size, z along and x across. The landmark must also face the way
      // the stop line does.
      const hs::Vector3 d = mark->spot.position - s.position;
      const hs::Vector3 right = CityLayout::RightOf(s.direction);
      return s.category == cat && std::fabs(hs::Vector3::Dot(d, s.direction)) <= s.size.z / 2 &&
             std::fabs(hs::Vector3::Dot(d, right)) <= s.size.x / 2 &&
             hs::Vector3::Dot(CityLayout::Forward(mark->spot.yaw), s.direction) > 0.99f;
    });
    EXPECT_TRUE(inside) << cat;
  }
}

}  // namespace
}  // namespace scenes
