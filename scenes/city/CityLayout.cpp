/*
 * Expands a small city description (streets, bays, parks and loops) into the geometry the scene
 * needs: blocks, junctions, ground patches, stop lines, buildings, lamps, waypoints and landmarks.
 * Derive runs the steps in a fixed order, since later ones read the lists that earlier ones
 * filled. Positions lie on the ground plane, with x growing east and z growing north; yaw 0 faces
 * north and 90 faces east. Streets, blocks, bays and junctions refer to each other by index, so
 * reordering those lists calls for a new Derive.
 */
#include "scenes/city/CityLayout.h"

#include <algorithm>
#include <cmath>

namespace scenes {
namespace {

constexpr float kPi = 3.14159265358979f;
// Stop-line triggers stand this far before the junction square, and are this deep.
constexpr float kStopLineGap = 3.f;
constexpr float kStopLineDepth = 2.f;
constexpr float kStopLineHeight = 3.f;
// Buildings: a block's interior is cut into 2 x 2 lots with alleys between them, set back from
// the footpath; a lot next to a bay is left open as the bay's yard.
constexpr float kAlley = 10.f;
constexpr float kSetback = 5.f;
constexpr float kBayClearance = 2.f;
// Lamps keep clear of the junction corners.
constexpr float kLampCornerMargin = 6.f;
constexpr float kLampKerbOffset = 0.6f;
constexpr float kLoopStep = 40.f;
// Bay edges are typed or computed as floats, so touching a block edge is tested with this slack,
// in metres.
constexpr float kEdgeTolerance = 0.01f;

// Only exactly equal values merge. Two streets on the same line thus count as one grid line, while
// a tiny difference would leave a sliver of a column or row between them.
std::vector<float> SortedUnique(std::vector<float> v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

float AlongAxis(CityLayout::Axis axis, const hs::Vector3& p) { return axis == CityLayout::Axis::EastWest ? p.x : p.z; }

// +1 when the street's lawful direction points towards growing coordinates along its axis.
float TravelSign(const CityLayout::Street& s) { return AlongAxis(s.axis, s.direction) >= 0 ? 1.f : -1.f; }

// A positive lateral lies to the right of the lawful direction, whichever way the street runs. On
// an eastbound street at z = 100, a lateral of 2 gives z = 98.
hs::Vector3 StreetPoint(const CityLayout::Street& s, float along, float lateral) {
  const hs::Vector3 centre =
      s.axis == CityLayout::Axis::EastWest ? hs::Vector3(along, 0, s.at) : hs::Vector3(s.at, 0, along);
  return centre + CityLayout::RightOf(s.direction) * lateral;
}

// Points every at most `step` metres from a to b, a included and b left out.
void AppendSide(std::vector<hs::Vector3>& out, const hs::Vector3& a, const hs::Vector3& b) {
  // A 100 m side gives ceil(2.5) = 3 pieces of about 33 m. The minimum of one keeps the corner
  // even when the side has no length.
  const int pieces = std::max(1, static_cast<int>(std::ceil(hs::Vector3::Distance(a, b) / kLoopStep)));
  for (int i = 0; i < pieces; ++i) out.push_back(hs::Vector3::Lerp(a, b, static_cast<float>(i) / pieces));
}

// Starts at the south-west corner. Each side leaves out its end point, which the next side adds as
// its start, so corners are not doubled and the last side leads back to the first point.
std::vector<hs::Vector3> AroundRect(const CityRect& r, bool clockwise) {
  const hs::Vector3 sw(r.x0, 0, r.z0), se(r.x1, 0, r.z0), ne(r.x1, 0, r.z1), nw(r.x0, 0, r.z1);
  const hs::Vector3 corners[4] = {sw, clockwise ? nw : se, ne, clockwise ? se : nw};
  std::vector<hs::Vector3> out;
  for (int i = 0; i < 4; ++i) AppendSide(out, corners[i], corners[(i + 1) % 4]);
  return out;
}

bool Near(float a, float b) { return std::fabs(a - b) <= kEdgeTolerance; }

}  // namespace

hs::Vector3 CityLayout::Forward(float yaw) {
  const float r = yaw * kPi / 180.f;
  return {std::sin(r), 0, std::cos(r)};
}

// The inverse of Forward for flat directions. The arc tangent gives -180 to 180, so west comes out
// as -90 and is turned into 270.
float CityLayout::YawOf(const hs::Vector3& d) {
  const float yaw = std::atan2(d.x, d.z) * 180.f / kPi;
  return yaw < 0 ? yaw + 360.f : yaw;
}

// Normalized, so that callers can multiply the result by a distance in metres.
hs::Vector3 CityLayout::RightOf(const hs::Vector3& d) { return hs::Vector3::Cross(hs::Vector3::up, d).normalized(); }

// Gives the zero vector for layers outside 11 to 16, among them the layer 0 of junctions and other
// ground that has no lawful direction. Layers 15 and 16 reuse references 0 and 3. With reference 1
// at yaw 0, its right is east, so layer 12 runs west.
hs::Vector3 CityLayout::LawfulDirection(int layer) const {
  // Right axis of the reference object; layers 12 and 13 run against theirs.
  static constexpr int kReference[] = {0, 1, 2, 3, 0, 3};
  static constexpr float kSign[] = {1, -1, -1, 1, 1, 1};
  if (layer < 11 || layer > 16) return hs::Vector3::zero;
  const int i = layer - 11;
  const float yaw = directionReferences[kReference[i]].yaw;
  return RightOf(Forward(yaw)) * kSign[i];
}

// The first match wins, so the order in which Derive appends patches settles a point that two of
// them contain: junctions, roads, bays, blocks, then outskirts. Null means the point lies on no
// patch.
const CityLayout::Patch* CityLayout::PatchAt(float x, float z) const {
  for (const Patch& p : patches)
    if (p.rect.Contains(x, z)) return &p;
  return nullptr;
}

bool CityLayout::InsideBuilding(float x, float z) const {
  return std::any_of(buildings.begin(), buildings.end(), [&](const Building& b) { return b.rect.Contains(x, z); });
}

const CityLayout::Block* CityLayout::BlockAt(int col, int row) const {
  for (const Block& b : blocks)
    if (b.col == col && b.row == row) return &b;
  return nullptr;
}

// Names need not be unique; the earliest entry is returned. Landmarks kept by Derive stand before
// the derived ones and so take precedence over a derived one of the same name.
const CityLayout::Landmark* CityLayout::FindLandmark(const std::string& name) const {
  for (const Landmark& l : landmarks)
    if (l.name == name) return &l;
  return nullptr;
}

// Can be run again after the description changes, as it empties the derived lists first. Blocks
// come first because they also assign the bays. Junctions must precede stop lines, patches must be
// complete before lamps look up their ground, and stop lines must exist before landmarks.
void CityLayout::Derive() {
  junctions.clear();
  stopLines.clear();
  blocks.clear();
  patches.clear();
  buildings.clear();
  lamps.clear();
  std::erase_if(landmarks, [](const Landmark& l) { return l.line == 0; });
  DeriveBlocks();
  DeriveJunctions();
  DeriveStreetPatches();
  DeriveStopLines();
  DeriveBlockPatches();
  DeriveOutskirts();
  DeriveBuildings();
  DeriveLamps();
  for (Loop& loop : carLoops) DeriveCarLoop(loop);
  for (Loop& loop : walkLoops) DeriveWalkLoop(loop);
  DeriveLandmarks();
}

void CityLayout::DeriveBlocks() {
  std::vector<float> xs, zs;
  // A north-south street is fixed in x and so bounds columns; an east-west street bounds rows.
  for (const Street& s : streets) (s.axis == Axis::NorthSouth ? xs : zs).push_back(s.at);
  columnLines_ = SortedUnique(xs);
  rowLines_ = SortedUnique(zs);
  // Blocks lie between neighbouring lines, so no line or a single line gives no column.
  columns_ = std::max(0, static_cast<int>(columnLines_.size()) - 1);
  rows_ = std::max(0, static_cast<int>(rowLines_.size()) - 1);
  const float half = roadWidth / 2;
  for (int row = 0; row < rows_; ++row)
    for (int col = 0; col < columns_; ++col) {
      Block b;
      b.col = col;
      b.row = row;
      // The lines are street centres. With lines at 0 and 100 and a 12 m road, the block spans 6
      // to 94.
      b.outer = {columnLines_[col] + half, rowLines_[row] + half, columnLines_[col + 1] - half,
                 rowLines_[row + 1] - half};
      b.inner = b.outer.Inset(footpathWidth);
      // If two parks name the same cell, the later one is kept.
      for (size_t p = 0; p < parks.size(); ++p)
        if (parks[p].col == col && parks[p].row == row) b.park = static_cast<int>(p);
      blocks.push_back(b);
    }
  // Each bay belongs to the block it lies in and faces out through the block edge it touches.
  for (Bay& bay : bays) {
    // Reset because a bay may have been assigned in an earlier run. A bay that lies wholly in no
    // block stays at -1 and keeps the yaw it had.
    bay.block = -1;
    for (size_t i = 0; i < blocks.size(); ++i) {
      const CityRect& o = blocks[i].outer;
      if (!o.ContainsRect(bay.rect)) continue;
      bay.block = static_cast<int>(i);
      // The edges are tried in the order north, east, south, west, so a bay in the north-east
      // corner faces north. One that touches no edge keeps its yaw.
      if (Near(bay.rect.z1, o.z1))
        bay.facingYaw = 0;
      else if (Near(bay.rect.x1, o.x1))
        bay.facingYaw = 90;
      else if (Near(bay.rect.z0, o.z0))
        bay.facingYaw = 180;
      else if (Near(bay.rect.x0, o.x0))
        bay.facingYaw = 270;
    }
  }
}

void CityLayout::DeriveJunctions() {
  for (size_t e = 0; e < streets.size(); ++e) {
    const Street& ew = streets[e];
    if (ew.axis != Axis::EastWest) continue;
    for (size_t n = 0; n < streets.size(); ++n) {
      const Street& ns = streets[n];
      if (ns.axis != Axis::NorthSouth) continue;
      // The ends count as part of the street, so one that stops exactly on another's centre line
      // still forms a junction. This relies on from being no greater than to.
      if (ns.at < ew.from || ns.at > ew.to || ew.at < ns.from || ew.at > ns.to) continue;
      junctions.push_back({"Junction_" + ew.name + "_" + ns.name, hs::Vector3(ns.at, 0, ew.at), static_cast<int>(e),
                           static_cast<int>(n)});
    }
  }
}

// Gives junction indices with their plain coordinates, in the order a lawful rider meets them. On
// a westbound street with junctions at 0, 100 and 200, the sort keys are -0, -100 and -200, so 200
// comes first.
std::vector<std::pair<int, float>> CityLayout::JunctionsAlong(int street) const {
  const Street& s = streets[street];
  std::vector<std::pair<int, float>> along;
  for (size_t j = 0; j < junctions.size(); ++j)
    if (junctions[j].ewStreet == street || junctions[j].nsStreet == street)
      along.emplace_back(static_cast<int>(j), AlongAxis(s.axis, junctions[j].position));
  const float sign = TravelSign(s);
  std::sort(along.begin(), along.end(),
            [sign](const auto& a, const auto& b) { return a.second * sign < b.second * sign; });
  return along;
}

void CityLayout::DeriveStreetPatches() {
  const float half = roadWidth / 2;
  std::vector<CityRect> squares;
  for (const Junction& j : junctions) {
    const CityRect square{j.position.x - half, j.position.z - half, j.position.x + half, j.position.z + half};
    squares.push_back(square);
    // A junction belongs to two streets, so it carries neither a street index nor a layer.
    patches.push_back({square, Ground::Junction, 0, -1, -1, -1});
  }
  for (size_t i = 0; i < streets.size(); ++i) {
    const Street& s = streets[i];
    // Half a road longer at each end, so that the strip reaches the far side of a junction at its
    // end. With a 12 m road, a street from 0 to 200 covers -6 to 206; junctions at 0, 100 and 200
    // then cut it to 6 to 94 and 106 to 194.
    const CityRect full = s.axis == Axis::EastWest ? CityRect{s.from - half, s.at - half, s.to + half, s.at + half}
                                                   : CityRect{s.at - half, s.from - half, s.at + half, s.to + half};
    std::vector<CityRect> pieces{full};
    // Each square is cut out of what the previous ones left, so the road pieces do not overlap the
    // junctions.
    for (const CityRect& square : squares) {
      std::vector<CityRect> next;
      for (const CityRect& p : pieces)
        for (const CityRect& q : p.Minus(square)) next.push_back(q);
      pieces = std::move(next);
    }
    for (const CityRect& p : pieces) patches.push_back({p, Ground::Road, s.layer, static_cast<int>(i), -1, -1});
  }
}

// East is 1, north 2, west 3 and south 4; an exact diagonal counts as east or west.
int CityLayout::LightCategory(const hs::Vector3& d) const {
  // One green phase per direction of travel, so that the approaches of a junction never clash.
  if (std::fabs(d.x) >= std::fabs(d.z)) return d.x > 0 ? 1 : 3;
  return d.z > 0 ? 2 : 4;
}

void CityLayout::DeriveStopLines() {
  const float half = roadWidth / 2;
  for (size_t i = 0; i < streets.size(); ++i) {
    const Street& s = streets[i];
    const float sign = TravelSign(s);
    // The end where lawful traffic enters, which is the high coordinate on a street running
    // against its axis.
    const float start = sign > 0 ? s.from : s.to;
    for (const auto& [junction, at] : JunctionsAlong(static_cast<int>(i))) {
      // A junction at the very start of the street has no approach along it.
      if (std::fabs(at - start) <= half + kStopLineGap + kStopLineDepth) continue;
      StopLine line;
      // For an eastbound street, a 12 m road and a junction at x = 100, the centre is 100 - (6 + 3
      // + 1) = 90 and the trigger covers 89 to 91.
      line.position = StreetPoint(s, at - sign * (half + kStopLineGap + kStopLineDepth / 2), 0);
      line.direction = s.direction;
      line.size = {roadWidth, kStopLineHeight, kStopLineDepth};
      line.category = LightCategory(s.direction);
      line.street = static_cast<int>(i);
      line.junction = junction;
      // The number counts the stop lines of the whole city, not of this street, so it does not
      // repeat.
      line.name = "StopLine_" + s.name + "_" + std::to_string(stopLines.size());
      // The light stands one metre before the junction square, in the middle of the right-hand
      // footpath, and is turned back to face the oncoming riders.
      line.lightSpot = {StreetPoint(s, at - sign * (half + 1), half + footpathWidth / 2), YawOf(-s.direction)};
      stopLines.push_back(line);
    }
  }
}

// Cuts the bays out of the rectangle before adding it, so a bay's ground is not covered a second
// time by footpath or grass. Block is -1 for ground outside the blocks.
void CityLayout::AddPatches(const CityRect& rect, Ground ground, int block) {
  std::vector<CityRect> pieces{rect};
  for (const Bay& bay : bays) {
    std::vector<CityRect> next;
    for (const CityRect& p : pieces)
      for (const CityRect& q : p.Minus(bay.rect)) next.push_back(q);
    pieces = std::move(next);
  }
  for (const CityRect& p : pieces) patches.push_back({p, ground, 0, -1, block, -1});
}

void CityLayout::DeriveBlockPatches() {
  for (size_t i = 0; i < bays.size(); ++i)
    patches.push_back({bays[i].rect, Ground::Bay, 0, -1, bays[i].block, static_cast<int>(i)});
  for (size_t i = 0; i < blocks.size(); ++i) {
    const Block& b = blocks[i];
    // What remains of the block around its interior is the ring of footpath; a bay that crosses it
    // opens a gap.
    for (const CityRect& strip : b.outer.Minus(b.inner)) AddPatches(strip, Ground::Footpath, static_cast<int>(i));
    AddPatches(b.inner, b.park >= 0 ? Ground::Park : Ground::Grass, static_cast<int>(i));
  }
}

void CityLayout::DeriveOutskirts() {
  if (columnLines_.empty() || rowLines_.empty()) return;
  const float half = roadWidth / 2;
  const CityRect grid{columnLines_.front() - half, rowLines_.front() - half, columnLines_.back() + half,
                      rowLines_.back() + half};
  // A negative inset grows the rectangle. With outer lines at 0 and 200, a 12 m road and a 3 m
  // footpath, the grid spans -6 to 206 and the walk -9 to 209.
  const CityRect walk = grid.Inset(-footpathWidth);
  for (const CityRect& strip : walk.Minus(grid)) AddPatches(strip, Ground::Footpath, -1);
  for (const CityRect& strip : bounds().Minus(walk)) AddPatches(strip, Ground::Grass, -1);
}

void CityLayout::DeriveBuildings() {
  for (size_t i = 0; i < blocks.size(); ++i) {
    const Block& b = blocks[i];
    if (b.park >= 0) continue;
    // An interior 82 m wide gives lots of (82 - 10) / 2 = 36 m, and the setback on both sides
    // leaves buildings 26 m wide.
    const float lotW = (b.inner.width() - kAlley) / 2;
    const float lotD = (b.inner.depth() - kAlley) / 2;
    for (int k = 0; k < 4; ++k) {
      const float x0 = b.inner.x0 + (k % 2) * (lotW + kAlley);
      const float z0 = b.inner.z0 + (k / 2) * (lotD + kAlley);
      const CityRect rect = CityRect{x0, z0, x0 + lotW, z0 + lotD}.Inset(kSetback);
      // Lots too small for the setback on both sides are left without a building.
      if (rect.empty()) continue;
      const bool nearBay = std::any_of(bays.begin(), bays.end(),
                                       [&](const Bay& bay) { return bay.rect.Inset(-kBayClearance).Overlaps(rect); });
      if (nearBay) continue;
      // A fixed pattern of heights from 12 to 42 m, so that neighbouring blocks differ.
      const float height = 12.f + 6.f * static_cast<float>((b.col * 7 + b.row * 13 + k * 5) % 6);
      // In the block at column 1, row 0, lot 0 gives 7 % 6 = 1 and so 18 m, while lot 1 gives 12 %
      // 6 = 0 and so 12 m. The height depends only on the position, so a new Derive repeats it.
      buildings.push_back({rect, height, static_cast<int>(i)});
    }
  }
}

void CityLayout::DeriveLamps() {
  const float half = roadWidth / 2;
  for (size_t i = 0; i < streets.size(); ++i) {
    const Street& s = streets[i];
    const float sign = TravelSign(s);
    const auto along = JunctionsAlong(static_cast<int>(i));
    // Lamps stand only between neighbouring junctions, so a street with fewer than two gets none.
    for (size_t k = 0; k + 1 < along.size(); ++k) {
      // With a 12 m road and junctions 100 m apart, lamps start 12 m past the first centre and
      // have 100 - 24 = 76 m to fill. A spacing of 30 puts them at 15, 45 and 75 m along that. The
      // spacing must be above zero for the loop to end.
      const float first = along[k].second + sign * (half + kLampCornerMargin);
      const float length = std::fabs(along[k + 1].second - along[k].second) - 2 * (half + kLampCornerMargin);
      for (float d = lampSpacing / 2; d <= length; d += lampSpacing) {
        const hs::Vector3 p = StreetPoint(s, first + sign * d, half + kLampKerbOffset);
        const Patch* under = PatchAt(p.x, p.z);
        // Skips spots where the kerb is broken by a bay or has no footpath beside it.
        if (!under || under->ground != Ground::Footpath) continue;
        // The lamp stands on the right-hand side, so the opposite of right turns it towards the
        // road.
        lamps.push_back({p, YawOf(-RightOf(s.direction))});
      }
    }
  }
}

void CityLayout::DeriveCarLoop(Loop& loop) const {
  // Cars keep to the lane right of the centre line, which lies outside a counter-clockwise loop.
  const float lane = roadWidth / 4;
  // The rectangle runs along street centre lines. With a 12 m road, one from 0 to 100 becomes 3 to
  // 97 clockwise and -3 to 103 counter-clockwise.
  loop.waypoints = AroundRect(loop.rect.Inset(loop.clockwise ? lane : -lane), loop.clockwise);
}

void CityLayout::DeriveWalkLoop(Loop& loop) const {
  const Block* b = BlockAt(loop.col, loop.row);
  // A loop that names no existing block keeps the waypoints it already has.
  if (!b) return;
  // Half the footpath's width in from the kerb, so walkers go round the block along the middle of
  // the path.
  loop.waypoints = AroundRect(b->outer.Inset(footpathWidth / 2), false);
}

void CityLayout::DeriveLandmarks() {
  const float lane = roadWidth / 4;
  for (int layer = 11; layer <= 16; ++layer) {
    for (size_t i = 0; i < streets.size(); ++i) {
      if (streets[i].layer != layer) continue;
      const auto along = JunctionsAlong(static_cast<int>(i));
      // A street with fewer than two junctions has no stretch to stand on, so the next street of
      // the same layer is tried.
      if (along.size() < 2) continue;
      // The middle stretch between two junctions, half-way along, in the lane.
      const size_t k = (along.size() - 1) / 2;
      const float mid = (along[k].second + along[k + 1].second) / 2;
      landmarks.push_back({"Landmark_Road" + std::to_string(layer),
                           {StreetPoint(streets[i], mid, lane), YawOf(streets[i].direction)},
                           0});
      break;
    }
  }
  // One landmark per category, at the first stop line found; a category without stop lines gets
  // none.
  for (int category = 1; category <= 4; ++category) {
    for (const StopLine& line : stopLines) {
      if (line.category != category) continue;
      // The stop line is centred on the road, so a quarter of the width to the right puts the spot
      // in the middle of the right-hand lane.
      const hs::Vector3 p = line.position + RightOf(line.direction) * lane;
      landmarks.push_back({"Landmark_StopLineCat" + std::to_string(category), {p, YawOf(line.direction)}, 0});
      break;
    }
  }
  for (const Bay& bay : bays) {
    if (bay.kind != BayKind::Hiding) continue;
    // Only the first hiding bay is marked, at its centre and facing out to the street.
    landmarks.push_back({"Landmark_HidingZone", {bay.rect.center(), bay.facingYaw}, 0});
    break;
  }
}

}  // namespace scenes
