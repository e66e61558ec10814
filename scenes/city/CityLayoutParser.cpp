/*
 * Turns the text of a city layout file into a checked CityLayout, one keyword line at a time.
 * Parse hands each line to the handler its keyword names in a table, and the handlers convert
 * tokens and append records to the layout. Checks that need several lines at once run after the
 * last line, in two groups with Derive between them: the first proves the street grid sound, the
 * second tests authored places against the blocks and ground patches derived from it. All handlers
 * and checks return false on the first fault, which ends the parse with one message and its line
 * number.
 */
#include "scenes/city/CityLayoutParser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace scenes {
namespace {

using Ground = CityLayout::Ground;
constexpr int kMaxRoutes = 8;  // one countdown time per route
constexpr int kMinRoutes = 4;  // the first offered pickup is drawn from the first half minus one
// Needed per road layer, not in total: with six layers a valid file has at least 12 police lines.
constexpr int kMinPoliceSpots = 2;
// Metres of the same ground wanted on each side of an authored landmark.
constexpr float kLandmarkClearance = 1.5f;
// Absorbs rounding in authored numbers. It serves both for coordinates, where it means one
// centimetre, and for the components of a unit direction.
constexpr float kTolerance = 0.01f;

// Splits on white space after dropping everything from the first '#'. Without a '#', find gives
// npos and substr keeps the whole line, so a blank or comment-only line yields no tokens.
std::vector<std::string> Tokenize(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> tokens;
  for (std::string t; in >> t;) tokens.push_back(t);
  return tokens;
}

// Names the compass point nearest to a direction for error messages. A tie between the axes goes
// to east or west.
std::string Compass(const hs::Vector3& d) {
  if (std::fabs(d.x) >= std::fabs(d.z)) return d.x > 0 ? "east" : "west";
  return d.z > 0 ? "north" : "south";
}

// Stream output keeps messages short: 12 prints as "12", where std::to_string would give
// "12.000000".
std::string Format(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// Each phrase carries its own article, because CheckSpots puts it straight after "must stand on".
const char* GroundName(Ground g) {
  switch (g) {
    case Ground::Road:
      return "a road";
    case Ground::Junction:
      return "a junction";
    case Ground::Bay:
      return "a bay";
    case Ground::Footpath:
      return "a footpath";
    case Ground::Grass:
      return "grass";
    case Ground::Park:
      return "a park";
  }
  // Reached only by a value outside the enumerators. With no default case, a compiler that checks
  // enum switches can point out a newly added Ground.
  return "?";
}

// The tolerance is absolute and inclusive, so it doesn't grow with the size of the city.
bool Near(float a, float b) { return std::fabs(a - b) <= kTolerance; }

}  // namespace

std::string CityLayoutParser::Error::Describe(const std::string& source) const {
  if (line == 0) return source + ": " + message;
  return source + ":" + std::to_string(line) + ": " + message;
}

// The usage text does double duty: it is shown in errors, and ReadLine counts its words to learn
// how many values the keyword takes. Alternatives must therefore be written without spaces:
// "hiding|bikeshop|paintshop NAME X0 Z0 X1 Z1" counts as six.
const std::vector<CityLayoutParser::Keyword>& CityLayoutParser::Keywords() {
  static const std::vector<Keyword> keywords = {
      {"city", "WIDTH DEPTH", &CityLayoutParser::City},
      {"road", "ROAD_WIDTH FOOTPATH_WIDTH", &CityLayoutParser::Road},
      {"lamps", "SPACING", &CityLayoutParser::Lamps},
      {"lawful", "cat1Col..cat4Col YAW", &CityLayoutParser::Lawful},
      {"street", "NAME ew|ns AT FROM TO LAYER", &CityLayoutParser::Street},
      {"park", "NAME COL ROW", &CityLayoutParser::Park},
      {"water", "X0 Z0 X1 Z1", &CityLayoutParser::Water},
      {"bay", "hiding|bikeshop|paintshop NAME X0 Z0 X1 Z1", &CityLayoutParser::Bay},
      {"route", "NAME PICKUP_X PICKUP_Z END_X END_Z CUSTOMER_X CUSTOMER_Z", &CityLayoutParser::Route},
      {"carloop", "NAME X0 Z0 X1 Z1", &CityLayoutParser::CarLoop},
      {"walkloop", "NAME COL ROW", &CityLayoutParser::WalkLoop},
      {"police", "LAYER X Z", &CityLayoutParser::Police},
      {"landmark", "Grass|Footpath|Park X Z YAW", &CityLayoutParser::Landmark},
      {"bike", "X Z YAW", &CityLayoutParser::Bike},
      {"bikeAtPS", "X Z YAW", &CityLayoutParser::BikeAtPS},
      {"playerAtPS", "X Z YAW", &CityLayoutParser::PlayerAtPS},
  };
  return keywords;
}

// Starts from a fresh layout, so nothing from an earlier parse survives. On failure the layout
// keeps whatever was read up to then and must not be used; error is written only in that case.
bool CityLayoutParser::Parse(std::string_view text, CityLayout& out, Error& error) {
  out = CityLayout{};
  CityLayoutParser parser(out);
  std::istringstream in{std::string(text)};
  bool ok = true;
  for (std::string line; ok && std::getline(in, line);) {
    ++parser.line_;
    ok = parser.ReadLine(line);
  }
  // Street checks come first: the derived records assume a sound grid.
  ok = ok && parser.CheckRequired() && parser.CheckStreets() && parser.CheckGrid() && parser.CheckCarLoops();
  // Needs the travel directions set by CheckStreets and the loop directions set by CheckCarLoops,
  // so it can't move above them.
  if (ok) out.Derive();
  // These checks look up blocks, patches and buildings, which exist only once Derive has run. Each
  // && stops at the first failure, so a later check may rely on the earlier ones.
  ok = ok && parser.CheckBlocksAndWater() && parser.CheckBays() && parser.CheckRoutes() && parser.CheckPolice() &&
       parser.CheckSpots();
  if (!ok) error = parser.error_;
  return ok;
}

// Finds the handler by exact, case-sensitive keyword and checks the number of values before
// calling it. The handlers index their tokens without bounds checks and depend on this.
bool CityLayoutParser::ReadLine(const std::string& text) {
  const Tokens t = Tokenize(text);
  if (t.empty()) return true;
  for (const Keyword& k : Keywords()) {
    if (t[0] != k.name) continue;
    // The usage text leaves out the keyword itself, hence the minus one below. "park p 1 2" has
    // four tokens and three values, matching "NAME COL ROW".
    const size_t wanted = Tokenize(k.usage).size();
    if (t.size() - 1 != wanted)
      return Fail(std::string(k.name) + " takes " + std::to_string(wanted) + " values (" + k.usage + "), got " +
                  std::to_string(t.size() - 1));
    return (this->*k.handler)(t);
  }
  return Fail("unknown keyword '" + t[0] + "'");
}

// For handlers only: line_ is the line being read. Checks that run after reading pass the record's
// own line to FailAt instead.
bool CityLayoutParser::Fail(const std::string& message) { return FailAt(line_, message); }

// Returns false so that a caller can record the fault and leave in one statement.
bool CityLayoutParser::FailAt(int line, const std::string& message) {
  error_ = {line, message};
  return false;
}

// Accepts a token only if strtof consumes all of it: "12m" leaves an "m" behind and is refused.
// The finite test also refuses "nan", "inf" and values too large for a float, such as "1e99". The
// output is overwritten even on failure.
bool CityLayoutParser::Number(const std::string& token, const char* what, float& out) {
  char* end = nullptr;
  out = std::strtof(token.c_str(), &end);
  if (end == token.c_str() || *end != '\0' || !std::isfinite(out))
    return Fail(std::string(what) + ": '" + token + "' is not a number");
  return true;
}

// Base 10 is fixed, so "010" reads as 10 and not as octal. "2.5" is refused because strtol stops
// at the point.
bool CityLayoutParser::Integer(const std::string& token, const char* what, int& out) {
  char* end = nullptr;
  const long v = std::strtol(token.c_str(), &end, 10);
  if (end == token.c_str() || *end != '\0') return Fail(std::string(what) + ": '" + token + "' is not a whole number");
  out = static_cast<int>(v);
  return true;
}

// Reads x, z and yaw from three tokens in a row, starting at first. The height is not authored and
// keeps its default.
bool CityLayoutParser::Spot(const Tokens& t, size_t first, CityLayout::Spot& out) {
  return Number(t[first], "x", out.position.x) && Number(t[first + 1], "z", out.position.z) &&
         Number(t[first + 2], "yaw", out.yaw);
}

// Corners must come in order, low before high; they are not swapped into place. CheckCarLoop and
// CheckBays count on x0 being the west side and z0 the south side.
bool CityLayoutParser::Rect(const Tokens& t, size_t first, CityRect& out) {
  if (!Number(t[first], "x0", out.x0) || !Number(t[first + 1], "z0", out.z0) || !Number(t[first + 2], "x1", out.x1) ||
      !Number(t[first + 3], "z1", out.z1))
    return false;
  if (out.empty()) return Fail("the rectangle needs x0 < x1 and z0 < z1");
  return true;
}

// Streets, parks, bays, routes, loops and landmarks share one set of names, so a park can't reuse
// a street's name. Handlers call it last, just before storing the record.
bool CityLayoutParser::NewName(const std::string& name) {
  if (std::find(names_.begin(), names_.end(), name) != names_.end())
    return Fail("the name '" + name + "' is used twice");
  names_.push_back(name);
  return true;
}

bool CityLayoutParser::City(const Tokens& t) {
  if (!Number(t[1], "width", layout_.width) || !Number(t[2], "depth", layout_.depth)) return false;
  if (layout_.width <= 0 || layout_.depth <= 0) return Fail("city: width and depth must be positive");
  // Lets CheckRequired tell that a valid city line was read.
  haveCity_ = true;
  return true;
}

// The line is optional: without it the defaults of 12 and 4 stand. CheckGrid uses both widths to
// judge the spacing of streets, so it waits until the whole file is read.
bool CityLayoutParser::Road(const Tokens& t) {
  if (!Number(t[1], "road width", layout_.roadWidth) || !Number(t[2], "footpath width", layout_.footpathWidth))
    return false;
  if (layout_.roadWidth <= 0 || layout_.footpathWidth <= 0) return Fail("road: widths must be positive");
  return true;
}

// Optional as well, with a default spacing of 40. Zero is refused along with negative values.
bool CityLayoutParser::Lamps(const Tokens& t) {
  if (!Number(t[1], "spacing", layout_.lampSpacing)) return false;
  if (layout_.lampSpacing <= 0) return Fail("lamps: the spacing must be positive");
  return true;
}

// Stores cat1Col to cat4Col at indices 0 to 3. A yaw that fits no street is not noticed here but
// in CheckStreets, when a street's layer is compared with its axis.
bool CityLayoutParser::Lawful(const Tokens& t) {
  for (int i = 0; i < 4; ++i) {
    const std::string name = "cat" + std::to_string(i + 1) + "Col";
    if (t[1] != name) continue;
    auto& ref = layout_.directionReferences[i];
    // A line of 0 means not yet set, which is also how CheckRequired finds a reference that was
    // left out.
    if (ref.line != 0) return Fail("lawful: " + name + " is already set on line " + std::to_string(ref.line));
    ref = {name, 0, line_};
    return Number(t[2], "yaw", ref.yaw);
  }
  return Fail("lawful: the reference object must be cat1Col, cat2Col, cat3Col or cat4Col, not '" + t[1] + "'");
}

// Leaves the direction of travel unset, because the lawful lines it depends on may come later in
// the file. CheckStreets fills it in.
bool CityLayoutParser::Street(const Tokens& t) {
  CityLayout::Street s;
  s.name = t[1];
  s.line = line_;
  if (t[2] != "ew" && t[2] != "ns") return Fail("street " + s.name + ": the axis must be ew or ns, not '" + t[2] + "'");
  s.axis = t[2] == "ew" ? CityLayout::Axis::EastWest : CityLayout::Axis::NorthSouth;
  if (!Number(t[3], "at", s.at) || !Number(t[4], "from", s.from) || !Number(t[5], "to", s.to) ||
      !Integer(t[6], "layer", s.layer))
    return false;
  if (s.from >= s.to) return Fail("street " + s.name + ": FROM must be less than TO");
  // LawfulDirection gives zero outside this range, so such a street could have no direction of
  // travel.
  if (s.layer < 11 || s.layer > 16) return Fail("street " + s.name + ": the road layer must be 11 to 16, not " + t[6]);
  if (!NewName(s.name)) return false;
  layout_.streets.push_back(s);
  return true;
}

// Column and row can't be checked yet, since blocks are only known after Derive.
// CheckBlocksAndWater does it.
bool CityLayoutParser::Park(const Tokens& t) {
  CityLayout::Park p{t[1], 0, 0, line_};
  if (!Integer(t[2], "column", p.col) || !Integer(t[3], "row", p.row) || !NewName(p.name)) return false;
  layout_.parks.push_back(p);
  return true;
}

// waterLine serves as the mark that water was given and as the place to report when
// CheckBlocksAndWater refuses it.
bool CityLayoutParser::Water(const Tokens& t) {
  if (layout_.waterLine != 0) return Fail("water is already set on line " + std::to_string(layout_.waterLine));
  layout_.waterLine = line_;
  return Rect(t, 1, layout_.water);
}

// The bay's block stays at -1 here. CheckBays later takes a value still below zero as a bay that
// lies in no single block.
bool CityLayoutParser::Bay(const Tokens& t) {
  CityLayout::Bay b;
  if (t[1] == "hiding")
    b.kind = CityLayout::BayKind::Hiding;
  else if (t[1] == "bikeshop")
    b.kind = CityLayout::BayKind::BikeShop;
  else if (t[1] == "paintshop")
    b.kind = CityLayout::BayKind::PaintShop;
  else
    return Fail("bay: the kind must be hiding, bikeshop or paintshop, not '" + t[1] + "'");
  b.name = t[2];
  b.line = line_;
  if (!Rect(t, 3, b.rect) || !NewName(b.name)) return false;
  layout_.bays.push_back(b);
  return true;
}

// Reads three x and z pairs. Routes are stored in file order, and that order is their index, so
// moving a route line renumbers the routes.
bool CityLayoutParser::Route(const Tokens& t) {
  CityLayout::Route r;
  r.name = t[1];
  r.line = line_;
  if (!Number(t[2], "pickup x", r.pickup.x) || !Number(t[3], "pickup z", r.pickup.z) ||
      !Number(t[4], "end x", r.end.x) || !Number(t[5], "end z", r.end.z) || !Number(t[6], "customer x", r.customer.x) ||
      !Number(t[7], "customer z", r.customer.z))
    return false;
  if (!NewName(r.name)) return false;
  layout_.routes.push_back(r);
  return true;
}

// The rectangle runs along street centre lines, not road edges. Which way round the cars go is not
// authored: CheckCarLoop reads it off the streets.
bool CityLayoutParser::CarLoop(const Tokens& t) {
  CityLayout::Loop loop;
  loop.name = t[1];
  loop.line = line_;
  if (!Rect(t, 2, loop.rect) || !NewName(loop.name)) return false;
  layout_.carLoops.push_back(loop);
  return true;
}

// Only the block is authored; CheckBlocksAndWater makes sure that it exists.
bool CityLayoutParser::WalkLoop(const Tokens& t) {
  CityLayout::Loop loop;
  loop.name = t[1];
  loop.line = line_;
  if (!Integer(t[2], "column", loop.col) || !Integer(t[3], "row", loop.row) || !NewName(loop.name)) return false;
  layout_.walkLoops.push_back(loop);
  return true;
}

// Takes no yaw, because CheckPolice turns the spot to the lawful direction of its layer.
bool CityLayoutParser::Police(const Tokens& t) {
  CityLayout::PoliceSpot p;
  p.line = line_;
  if (!Integer(t[1], "layer", p.layer) || !Number(t[2], "x", p.spot.position.x) ||
      !Number(t[3], "z", p.spot.position.z))
    return false;
  if (p.layer < 11 || p.layer > 16) return Fail("police: the road layer must be 11 to 16, not " + t[1]);
  layout_.policeSpots.push_back(p);
  return true;
}

// The name is made from the kind, and CheckSpots reads the kind back from it. Since names must be
// unique, each kind can be given only once.
bool CityLayoutParser::Landmark(const Tokens& t) {
  if (t[1] != "Grass" && t[1] != "Footpath" && t[1] != "Park")
    return Fail("landmark: the kind must be Grass, Footpath or Park, not '" + t[1] + "'");
  CityLayout::Landmark l{"Landmark_" + t[1], {}, line_};
  if (!Spot(t, 2, l.spot) || !NewName(l.name)) return false;
  layout_.landmarks.push_back(l);
  return true;
}

// A nonzero line number tells CheckRequired that the spot was given and lets CheckSpots point to
// it. The same holds for the two spots below.
bool CityLayoutParser::Bike(const Tokens& t) {
  layout_.bikeLine = line_;
  return Spot(t, 1, layout_.bike);
}

bool CityLayoutParser::BikeAtPS(const Tokens& t) {
  layout_.bikeAtPSLine = line_;
  return Spot(t, 1, layout_.bikeAtPS);
}

bool CityLayoutParser::PlayerAtPS(const Tokens& t) {
  layout_.playerAtPSLine = line_;
  return Spot(t, 1, layout_.playerAtPS);
}

bool CityLayoutParser::CheckRequired() {
  if (!haveCity_) return FailAt(0, "no 'city' line: the extent of the city is required");
  for (const auto& ref : layout_.directionReferences)
    if (ref.line == 0) return FailAt(0, "no 'lawful' line for every one of cat1Col..cat4Col");
  if (layout_.waterLine == 0) return FailAt(0, "no 'water' line");
  if (layout_.bikeLine == 0 || layout_.bikeAtPSLine == 0 || layout_.playerAtPSLine == 0)
    return FailAt(0, "the 'bike', 'bikeAtPS' and 'playerAtPS' lines are required");
  return true;
}

// Compares each street's axis with the lawful direction of its layer, then stores that direction.
bool CityLayoutParser::CheckStreets() {
  for (CityLayout::Street& s : layout_.streets) {
    const hs::Vector3 d = layout_.LawfulDirection(s.layer);
    const float along = s.axis == CityLayout::Axis::EastWest ? d.x : d.z;
    // A unit vector along the axis has 1 or -1 as its component there. An east-west street whose
    // layer runs north has 0, which is off by 1 and refused.
    if (std::fabs(std::fabs(along) - 1.f) > kTolerance) {
      const char* axis = s.axis == CityLayout::Axis::EastWest ? "east-west" : "north-south";
      return FailAt(s.line, "street " + s.name + ": layer " + std::to_string(s.layer) + " runs " + Compass(d) +
                                ", which is not along this " + axis + " street");
    }
    // Snaps to an exact unit vector, so a component of -0.995, which passes the test above, is
    // stored as -1.
    s.direction = s.axis == CityLayout::Axis::EastWest ? hs::Vector3(along > 0 ? 1.f : -1.f, 0, 0)
                                                       : hs::Vector3(0, 0, along > 0 ? 1.f : -1.f);
  }
  return true;
}

// Makes sure that the streets form a closed grid with room for a block in every cell and for
// footpaths round the outside.
bool CityLayoutParser::CheckGrid() {
  std::vector<float> xs, zs;
  // North-south streets give the x lines and east-west streets the z lines.
  for (const auto& s : layout_.streets) (s.axis == CityLayout::Axis::NorthSouth ? xs : zs).push_back(s.at);
  if (xs.size() < 2 || zs.size() < 2)
    return FailAt(0, "the city needs at least two east-west and two north-south streets");
  // Sorting makes front and back the outermost lines and puts neighbours side by side, which all
  // the tests below use.
  std::sort(xs.begin(), xs.end());
  std::sort(zs.begin(), zs.end());
  for (const auto& s : layout_.streets) {
    // A street's extent is measured against the lines that cross it. With x lines at -100, 0 and
    // 100, each east-west street must run from -100 to 100.
    const auto& cross = s.axis == CityLayout::Axis::EastWest ? xs : zs;
    // Streets that stop short of the outermost cross streets would leave blocks open.
    if (!Near(s.from, cross.front()) || !Near(s.to, cross.back()))
      return FailAt(s.line, "street " + s.name + " must run from " + Format(cross.front()) + " to " +
                                Format(cross.back()) + ", the outermost cross streets");
  }
  // Half a road on either side plus two footpaths: 12 + 2 * 4 = 20 with the defaults. A gap of
  // exactly 20 is refused too, as nothing would be left inside the footpaths. Two streets on the
  // same line have gap 0 and fail here as well.
  const float minGap = layout_.roadWidth + 2 * layout_.footpathWidth;
  for (const auto* lines : {&xs, &zs})
    for (size_t i = 0; i + 1 < lines->size(); ++i)
      if ((*lines)[i + 1] - (*lines)[i] <= minGap)
        return FailAt(0, "parallel streets at " + Format((*lines)[i]) + " and " + Format((*lines)[i + 1]) +
                             " leave no room for a block between them");
  // The margin from a centre line to the outer edge of its footpath is 12 / 2 + 4 = 10 with the
  // defaults. The lines are sorted, so testing the lowest and the highest corner covers the ones
  // between.
  const CityRect inside = layout_.bounds().Inset(layout_.roadWidth / 2 + layout_.footpathWidth);
  if (!inside.Contains(xs.front(), zs.front()) || !inside.Contains(xs.back(), zs.back()))
    return FailAt(0, "the streets and their footpaths must lie inside the city");
  return true;
}

bool CityLayoutParser::CheckCarLoops() {
  for (CityLayout::Loop& loop : layout_.carLoops)
    if (!CheckCarLoop(loop)) return false;
  return true;
}

// Matches each side of the rectangle with a street and works out from their directions which way
// round the loop runs. Stores the result in loop.clockwise.
bool CityLayoutParser::CheckCarLoop(CityLayout::Loop& loop) {
  const CityRect& r = loop.rect;
  struct Side {
    CityLayout::Axis axis;
    float at, from, to;
    float counterClockwiseSign;  // travel sign along the axis when going counter-clockwise
  };
  // South, east, north and west side. Seen from above with north up, going counter-clockwise means
  // east along the south side, north along the east, west along the north and south along the
  // west.
  const Side sides[4] = {{CityLayout::Axis::EastWest, r.z0, r.x0, r.x1, 1},
                         {CityLayout::Axis::NorthSouth, r.x1, r.z0, r.z1, 1},
                         {CityLayout::Axis::EastWest, r.z1, r.x0, r.x1, -1},
                         {CityLayout::Axis::NorthSouth, r.x0, r.z0, r.z1, -1}};
  // Counts the sides whose street runs counter-clockwise: 4 is a loop one way, 0 a loop the other
  // way, and anything between can't be driven lawfully.
  int counterClockwise = 0;
  std::string seen;
  for (const Side& side : sides) {
    // The street must cover the whole side, not just touch it. CheckGrid has already kept parallel
    // streets apart.
    const CityLayout::Street* found = nullptr;
    for (const auto& s : layout_.streets)
      if (s.axis == side.axis && Near(s.at, side.at) && s.from <= side.from + kTolerance &&
          s.to >= side.to - kTolerance)
        found = &s;
    if (!found)
      return FailAt(loop.line, "carloop " + loop.name + ": no street runs along the side at " + Format(side.at));
    const float sign = side.axis == CityLayout::Axis::EastWest ? found->direction.x : found->direction.z;
    // The product is positive when the street agrees with the side's sign. A westbound street on
    // the north side gives -1 * -1 = 1 and counts; an eastbound one gives -1 and doesn't.
    counterClockwise += sign * side.counterClockwiseSign > 0 ? 1 : 0;
    seen += (seen.empty() ? "" : ", ") + found->name + " " + Compass(found->direction);
  }
  if (counterClockwise != 0 && counterClockwise != 4)
    return FailAt(loop.line, "carloop " + loop.name + ": its streets do not all run the same way round (" + seen + ")");
  loop.clockwise = counterClockwise == 0;
  return true;
}

bool CityLayoutParser::CheckBlocksAndWater() {
  for (const auto& p : layout_.parks) {
    const auto* block = layout_.BlockAt(p.col, p.row);
    if (!block)
      return FailAt(p.line, "park " + p.name + ": there is no block at column " + std::to_string(p.col) + ", row " +
                                std::to_string(p.row));
    // A block records one park only. If two parks name the same block, the one it doesn't record
    // finds another park's line here and is reported.
    if (layout_.parks[block->park].line != p.line)
      return FailAt(p.line, "park " + p.name + ": the block already holds a park");
  }
  for (const auto& w : layout_.walkLoops)
    if (!layout_.BlockAt(w.col, w.row))
      return FailAt(w.line, "walkloop " + w.name + ": there is no block at that column and row");
  // Tests against the inner rectangle, so water may not reach into the footpath ring.
  const bool inPark = std::any_of(layout_.blocks.begin(), layout_.blocks.end(), [&](const CityLayout::Block& b) {
    return b.park >= 0 && b.inner.ContainsRect(layout_.water);
  });
  if (!inPark) return FailAt(layout_.waterLine, "water must lie inside a park, within its footpaths");
  return true;
}

// Checks that each bay lies in a block, opens onto one street and keeps clear of the others, then
// counts the bays by kind.
bool CityLayoutParser::CheckBays() {
  int kinds[3] = {0, 0, 0};
  for (size_t i = 0; i < layout_.bays.size(); ++i) {
    const auto& bay = layout_.bays[i];
    if (bay.block < 0)
      return FailAt(bay.line, "bay " + bay.name + " must lie inside one block, between its road edges");
    const CityRect& o = layout_.blocks[bay.block].outer;
    // Each Near adds 0 or 1. A bay touching only the block's west edge gives 1; one in a corner
    // gives 2 and opens onto two streets; one in the middle gives 0 and can't be reached from the
    // road.
    const int edges =
        Near(bay.rect.x0, o.x0) + Near(bay.rect.x1, o.x1) + Near(bay.rect.z0, o.z0) + Near(bay.rect.z1, o.z1);
    if (edges != 1)
      return FailAt(bay.line, "bay " + bay.name + " must open onto exactly one street: it touches " +
                                  std::to_string(edges) + " block edges");
    // Looking only at earlier bays tests each pair once and puts the blame on the later line.
    for (size_t j = 0; j < i; ++j)
      if (layout_.bays[j].rect.Overlaps(bay.rect))
        return FailAt(bay.line, "bay " + bay.name + " overlaps bay " + layout_.bays[j].name);
    // Indexes by the order of BayKind: hiding 0, bikeshop 1, paintshop 2. Reordering the enum
    // would break the tests below.
    ++kinds[static_cast<int>(bay.kind)];
  }
  if (kinds[0] < 1) return FailAt(0, "the city needs at least one hiding bay");
  if (kinds[1] != 1 || kinds[2] != 1) return FailAt(0, "the city needs exactly one bikeshop bay and one paintshop bay");
  return true;
}

// Checks the number of routes and the ground under each point. Junction is a ground of its own, so
// asking for Road already keeps pickups and ends out of crossings.
bool CityLayoutParser::CheckRoutes() {
  const int n = static_cast<int>(layout_.routes.size());
  if (n < kMinRoutes || n > kMaxRoutes)
    return FailAt(0, "the city needs " + std::to_string(kMinRoutes) + " to " + std::to_string(kMaxRoutes) +
                         " routes, not " + std::to_string(n));
  for (const auto& r : layout_.routes) {
    if (!OnGround(r.pickup, Ground::Road, 0))
      return FailAt(r.line, "route " + r.name + ": the pickup point must be on a road between junctions");
    if (!OnGround(r.end, Ground::Road, 0))
      return FailAt(r.line, "route " + r.name + ": the end point must be on a road between junctions");
    if (!OnGround(r.customer, Ground::Footpath, 0))
      return FailAt(r.line, "route " + r.name + ": the customer must stand on a footpath");
  }
  return true;
}

bool CityLayoutParser::CheckPolice() {
  for (auto& p : layout_.policeSpots) {
    const auto* under = layout_.PatchAt(p.spot.position.x, p.spot.position.z);
    // Comparing the layer as well catches a spot placed on a road other than the one its line
    // names.
    if (!under || under->ground != Ground::Road || under->layer != p.layer)
      return FailAt(p.line, "police: the spot must be on a road of layer " + std::to_string(p.layer));
    // The spot faces along the traffic of its layer.
    p.spot.yaw = CityLayout::YawOf(layout_.LawfulDirection(p.layer));
  }
  // Goes through all six layers, whether or not a street uses them. As a spot must stand on a road
  // of its own layer, a valid city needs a street on each.
  for (int layer = 11; layer <= 16; ++layer) {
    const auto count = std::count_if(layout_.policeSpots.begin(), layout_.policeSpots.end(),
                                     [&](const auto& p) { return p.layer == layer; });
    if (count < kMinPoliceSpots)
      return FailAt(0, "road layer " + std::to_string(layer) + " has " + std::to_string(count) +
                           " police spot(s); every layer 11..16 needs at least " + std::to_string(kMinPoliceSpots));
  }
  return true;
}

bool CityLayoutParser::CheckSpots() {
  for (const auto& l : layout_.landmarks) {
    if (l.line == 0) continue;
    // Grass can be the fallback because the landmark handler lets in only three kinds.
    const Ground wanted = l.name == "Landmark_Footpath" ? Ground::Footpath
                          : l.name == "Landmark_Park"   ? Ground::Park
                                                        : Ground::Grass;
    // Buildings are kept apart from the ground patches and are not a kind of Ground, so they need
    // their own test. It covers the landmark's centre only.
    if (!OnGround(l.spot.position, wanted, kLandmarkClearance) ||
        layout_.InsideBuilding(l.spot.position.x, l.spot.position.z))
      return FailAt(l.line, l.name + " must stand on " + GroundName(wanted) + " with " + Format(kLandmarkClearance) +
                                " m of it all round");
  }
  if (!OnGround(layout_.bike.position, Ground::Road, 0))
    return FailAt(layout_.bikeLine, "bike: the bike must stand on a road");
  if (!OnGround(layout_.bikeAtPS.position, Ground::Road, 0))
    return FailAt(layout_.bikeAtPSLine, "bikeAtPS must be on a road");
  if (!OnGround(layout_.playerAtPS.position, Ground::Footpath, 0))
    return FailAt(layout_.playerAtPSLine, "playerAtPS must be on a footpath");
  return true;
}

// Tests the point and four more at the given clearance east, west, north and south; diagonals are
// not tested. For (10, 20) with 1.5 these are x 11.5 and 8.5, then z 21.5 and 18.5. With clearance
// 0 all five coincide. A point outside the city has no patch and fails.
bool CityLayoutParser::OnGround(const hs::Vector3& p, Ground ground, float clearance) const {
  const float offsets[5][2] = {{0, 0}, {clearance, 0}, {-clearance, 0}, {0, clearance}, {0, -clearance}};
  for (const auto& o : offsets) {
    const auto* under = layout_.PatchAt(p.x + o[0], p.z + o[1]);
    if (!under || under->ground != ground) return false;
  }
  return true;
}

}  // namespace scenes
