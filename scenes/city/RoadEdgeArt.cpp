/*
 * Walks the city's road patches and adds two edge lines and two rows of kerb stripes for each,
 * skipping patches of other ground. Positions are worked out as across and along the street, then
 * turned into x and z by one helper, so both street directions share the same arithmetic. All
 * patches collect into two batches, which become two objects under the root only after the loop.
 */
#include "scenes/city/RoadEdgeArt.h"

#include <cmath>

#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "scenes/city/CityLayout.h"
#include "scenes/city/ColourBatch.h"
#include "scenes/city/FlatMaterial.h"
#include "scenes/city/MeshBatch.h"
#include "scenes/city/StreetDetail.h"

namespace scenes {
namespace {

using hs::Vector3;

// Just above the road paint; the stripes just over the kerbs the ground builder lays.
constexpr float kLineHeight = 0.022f;
constexpr float kKerbWidth = 0.25f;
constexpr float kStripeWidth = kKerbWidth + 0.02f, kStripeHeight = 0.1f;
constexpr hs::Color kKerbRed{0.78f, 0.14f, 0.12f, 1};
constexpr hs::Color kKerbWhite{0.93f, 0.93f, 0.9f, 1};

// A box along the street at `across` from its middle, from `from` to `to` along it.
struct Along {
  bool eastWest;
  Vector3 mid;
  // `along` is an absolute world coordinate, while `across` is an offset from the middle; only the
  // cross-street part of `mid` is used.
  Vector3 Centre(float across, float along, float y) const {
    return eastWest ? Vector3(along, y, mid.z + across) : Vector3(mid.x + across, y, along);
  }
  Vector3 Size(float length, float height, float width) const {
    return eastWest ? Vector3(length, height, width) : Vector3(width, height, length);
  }
};

void Flat(hs::GameObject* object) {
  object->GetComponent<hs::MeshRenderer>()->SetCastShadows(false);
  StreetDetail::Mark(object);
}

}  // namespace

void RoadEdgeArt::Build(hs::Transform* root, const CityLayout& city) {
  MeshBatch lines;
  ColourBatch kerbs;
  const float kerbMiddle = city.roadWidth / 2 - kKerbWidth / 2;
  // With a road 12 wide this is 6 - 0.25 - 0.3 - 0.1 = 5.35 from the middle.
  const float lineMiddle = city.roadWidth / 2 - kKerbWidth - kLineGap - kLineWidth / 2;
  for (const CityLayout::Patch& p : city.patches) {
    if (p.ground != CityLayout::Ground::Road) continue;
    const bool eastWest = city.streets[p.street].axis == CityLayout::Axis::EastWest;
    const Along a{eastWest, p.rect.center()};
    const float from = eastWest ? p.rect.x0 : p.rect.z0, to = eastWest ? p.rect.x1 : p.rect.z1;
    const float length = to - from;
    // A whole number of stripes must fill the patch, so their length adapts: 45 gives 23 stripes
    // of about 1.96. A patch shorter than half a stripe rounds to 0, and the minimum of 1 prevents
    // a division by zero.
    const int stripes = std::max(1, static_cast<int>(std::round(length / kStripe)));
    const float stripe = length / static_cast<float>(stripes);
    for (float side : {-1.f, 1.f}) {
      lines.AddBox(a.Centre(side * lineMiddle, (from + to) / 2, kLineHeight / 2),
                   a.Size(length, kLineHeight, kLineWidth));
      for (int k = 0; k < stripes; ++k) {
        const float c = from + stripe * (static_cast<float>(k) + 0.5f);
        kerbs.AddBox(a.Centre(side * kerbMiddle, c, kStripeHeight / 2), a.Size(stripe, kStripeHeight, kStripeWidth),
                     k % 2 == 0 ? kKerbRed : kKerbWhite);
      }
    }
  }
  Flat(lines.BuildObject(root, "RoadEdgeLines", FlatMaterial::Make("RoadEdgePaint", {0.95f, 0.95f, 0.92f}), false));
  Flat(kerbs.BuildObject(root, "KerbStripes", FlatMaterial::Make("KerbStripes", hs::Color::white)));
}

}  // namespace scenes
