#include "scenes/city/RoadMarkings.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "scenes/city/CityLayout.h"
#include "scenes/city/ColourBatch.h"
#include "scenes/city/FlatMaterial.h"
#include "scenes/city/StreetDetail.h"

namespace scenes {
namespace {

using hs::Vector3;

constexpr hs::Color kPaint{0.92f, 0.92f, 0.88f, 1};
constexpr hs::Color kSignBlue{0.1f, 0.3f, 0.78f, 1};
constexpr hs::Color kSignWhite{0.97f, 0.97f, 0.97f, 1};
constexpr hs::Color kPostGrey{0.45f, 0.46f, 0.48f, 1};

// The painted arrow: a shaft and two strokes of the head, flat on the road.
constexpr float kPaintHeight = 0.025f;
constexpr float kArrowLength = 6.f;
constexpr float kStroke = 0.45f;
constexpr float kHeadStroke = 2.3f;
// The head's strokes stand this far off the shaft, in radians.
constexpr float kHeadAngle = 0.6f;

// The sign: a post on the footpath beside the kerb and a plate across its top.
constexpr float kSignAlong = 2.f;   // past the junction's edge
constexpr float kSignAcross = 1.f;  // beyond the kerb, on the footpath
constexpr float kPostHeight = 2.9f;
constexpr float kPostWidth = 0.08f;
constexpr float kPlateLength = 1.8f, kPlateHeight = 0.55f, kPlateThickness = 0.05f;

float AlongOf(const CityLayout::Street& s, Vector3 p) { return s.axis == CityLayout::Axis::EastWest ? p.x : p.z; }

// A stroke `length` long and `width` wide from `from` along the level unit `along`, facing up.
void FlatStroke(ColourBatch& batch, Vector3 from, Vector3 along, float length, float width, hs::Color color) {
  const Vector3 side = CityLayout::RightOf(along);
  batch.AddQuad(from + along * (length / 2), along * (length / 2), side * (width / 2), Vector3::up, color);
}

// Turned about the vertical by `angle` radians.
Vector3 Turned(Vector3 v, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {v.x * c - v.z * s, 0, v.x * s + v.z * c};
}

void PaintArrow(ColourBatch& batch, Vector3 middle, Vector3 direction) {
  const Vector3 base{middle.x, kPaintHeight, middle.z};
  const Vector3 tail = base - direction * (kArrowLength / 2);
  const Vector3 tip = base + direction * (kArrowLength / 2);
  FlatStroke(batch, tail, direction, kArrowLength - kStroke / 2, kStroke, kPaint);
  for (float turn : {kHeadAngle, -kHeadAngle}) {
    const Vector3 back = Turned(-direction, turn);
    FlatStroke(batch, tip + back * kHeadStroke, -back, kHeadStroke, kStroke, kPaint);
  }
}

// A white arrow on one face of the plate, pointing along `direction`.
void PlateArrow(ColourBatch& batch, Vector3 centre, Vector3 direction, Vector3 face) {
  const Vector3 up = Vector3::up;
  const float shaft = kPlateLength * 0.75f, stroke = kPlateHeight * 0.2f;
  const Vector3 c = centre + face * (kPlateThickness / 2 + 0.005f);
  batch.AddQuad(c, direction * (shaft / 2), up * (stroke / 2), face, kSignWhite);
  const Vector3 tip = c + direction * (shaft / 2);
  for (float s : {1.f, -1.f}) {
    const Vector3 back = (-direction + up * s).normalized();
    const float length = kPlateHeight * 0.55f;
    const Vector3 across = Vector3::Cross(face, back).normalized();
    batch.AddQuad(tip + back * (length / 2), back * (length / 2), across * (stroke / 2), face, kSignWhite);
  }
}

void OneWaySign(ColourBatch& batch, Vector3 foot, Vector3 direction) {
  batch.AddBox(foot + Vector3(0, kPostHeight / 2, 0), {kPostWidth, kPostHeight, kPostWidth}, kPostGrey);
  const Vector3 centre = foot + Vector3(0, kPostHeight - kPlateHeight / 2, 0);
  const bool alongX = std::fabs(direction.x) > std::fabs(direction.z);
  batch.AddBox(centre,
               alongX ? Vector3(kPlateLength, kPlateHeight, kPlateThickness)
                      : Vector3(kPlateThickness, kPlateHeight, kPlateLength),
               kSignBlue);
  const Vector3 face = CityLayout::RightOf(direction);
  PlateArrow(batch, centre, direction, face);
  PlateArrow(batch, centre, direction, -face);
}

hs::GameObject* Drawn(const ColourBatch& batch, hs::Transform* root, const char* name) {
  hs::GameObject* object = batch.BuildObject(root, name, FlatMaterial::Make(name, hs::Color::white));
  object->GetComponent<hs::MeshRenderer>()->SetCastShadows(false);
  StreetDetail::Mark(object);
  return object;
}

}  // namespace

std::vector<RoadMarkings::Exit> RoadMarkings::Exits(const CityLayout& layout) {
  std::vector<Exit> exits;
  for (size_t j = 0; j < layout.junctions.size(); ++j) {
    const CityLayout::Junction& junction = layout.junctions[j];
    for (int street : {junction.ewStreet, junction.nsStreet}) {
      if (street < 0) continue;
      const CityLayout::Street& s = layout.streets[street];
      const float sign = AlongOf(s, s.direction) >= 0 ? 1.f : -1.f;
      // The street must go on past the arrows: its last junction has no way out along it.
      const float beyond = AlongOf(s, junction.position) + sign * kArrowDistance;
      if (beyond <= s.from || beyond >= s.to) continue;
      exits.push_back({static_cast<int>(j), street, junction.position, s.direction});
    }
  }
  return exits;
}

RoadMarkings::Result RoadMarkings::Build(hs::Transform* root, const CityLayout& layout) {
  Result r;
  ColourBatch arrows, signs;
  const float lane = layout.roadWidth / 4;
  for (const Exit& exit : Exits(layout)) {
    const Vector3 right = CityLayout::RightOf(exit.direction);
    const Vector3 middle = exit.centre + exit.direction * kArrowDistance;
    for (float side : {-1.f, 1.f}) {
      const Vector3 spot = middle + right * (side * lane);
      PaintArrow(arrows, spot, exit.direction);
      r.arrowSpots.push_back(spot);
    }
    const Vector3 foot = exit.centre + exit.direction * (layout.roadWidth / 2 + kSignAlong) +
                         right * (layout.roadWidth / 2 + kSignAcross);
    OneWaySign(signs, foot, exit.direction);
    r.signSpots.push_back(foot);
  }
  r.arrows = Drawn(arrows, root, "RoadArrows");
  r.signs = Drawn(signs, root, "OneWaySigns");
  return r;
}

}  // namespace scenes
