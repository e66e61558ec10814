/*
 * Builds the road markings of the built-in city in a small scene and checks them against the city
 * layout they came from. The scene's builder runs during SetUp and leaves its result in the
 * fixture, where the tests read it. One test derives the number of exits from the streets and
 * junctions and compares it with the arrows and signs; the other looks up the ground under each
 * spot.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "scenes/city/BuiltInCity.h"
#include "scenes/city/CityLayout.h"
#include "scenes/city/RoadMarkings.h"
#include "scenes/city/StreetDetail.h"
#include "tests/support/SceneFixture.h"

namespace scenes {
namespace {

using Ground = CityLayout::Ground;

class RoadMarkingsTest : public hs::test::SceneFixture {
 protected:
  const CityLayout& city = BuiltInCity::Layout();
  RoadMarkings::Result built;

  void SetUp() override {
    SceneFixture::SetUp();
    // The builder runs only when the scene loads, so the result stays empty until the Load call
    // below.
    Register("Marks",
             [this](hs::Scene& s) { built = RoadMarkings::Build(s.CreateGameObject("Root")->transform(), city); });
    Load("Marks");
  }
  // A point on no patch counts as grass, so it fails a check for road or footpath.
  Ground GroundAt(hs::Vector3 p) const {
    const CityLayout::Patch* patch = city.PatchAt(p.x, p.z);
    return patch ? patch->ground : Ground::Grass;
  }
};

TEST_F(RoadMarkingsTest, EveryWayOutOfAJunctionHasAnArrowPerLaneAndASign) {
  // Each street leaves every junction on it but its last one in its direction.
  size_t expected = 0;
  for (size_t s = 0; s < city.streets.size(); ++s) {
    int onStreet = 0;
    for (const CityLayout::Junction& j : city.junctions)
      onStreet += j.ewStreet == static_cast<int>(s) || j.nsStreet == static_cast<int>(s);
    // A street with four junctions adds three exits.
    expected += onStreet - 1;
  }
  const auto exits = RoadMarkings::Exits(city);
  ASSERT_EQ(exits.size(), expected);
  EXPECT_EQ(expected, 40u);
  for (const RoadMarkings::Exit& exit : exits) EXPECT_EQ(exit.direction, city.streets[exit.street].direction);
  EXPECT_EQ(built.arrowSpots.size(), 2 * expected);
  EXPECT_EQ(built.signSpots.size(), expected);
}

TEST_F(RoadMarkingsTest, ArrowsLieOnTheLanesAndSignsOnTheFootpathDrawnOnlyOffTheMinimap) {
  for (const hs::Vector3& spot : built.arrowSpots) {
    EXPECT_EQ(GroundAt(spot), Ground::Road) << spot.x << "," << spot.z;
    // In the middle of one of the two lanes: a quarter of the road from its centre line.
    const CityLayout::Patch* patch = city.PatchAt(spot.x, spot.z);
    // The ground check above does not stop the test, so this one must, before the patch is
    // dereferenced.
    ASSERT_NE(patch, nullptr);
    const CityLayout::Street& street = city.streets[patch->street];
    // An east-west street runs along x, so the distance from its centre line is measured in z.
    const float across = street.axis == CityLayout::Axis::EastWest ? spot.z : spot.x;
    EXPECT_NEAR(std::fabs(across - street.at), city.roadWidth / 4, 1e-3f);
  }
  for (const hs::Vector3& spot : built.signSpots)
    EXPECT_EQ(GroundAt(spot), Ground::Footpath) << spot.x << "," << spot.z;
  for (hs::GameObject* drawn : {built.arrows, built.signs}) {
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->layer(), StreetDetail::kLayer);
    EXPECT_EQ(drawn->GetComponent<hs::Collider>(), nullptr);
  }
}

}  // namespace
}  // namespace scenes
