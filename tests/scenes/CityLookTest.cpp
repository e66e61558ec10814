/*
 * Measures what the city draws and where its trees stand. Shapes and whole buildings go through a
 * ColourBatch into a mesh, which is judged by its triangles, normals and bounds; tree spots are
 * looked up again in the city layout, and the window glow is sampled by hour. The tests share no
 * fixture and change no common state, so each can run alone and in any order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"
#include "scenes/city/BuildingMeshBuilder.h"
#include "scenes/city/BuiltInCity.h"
#include "scenes/city/ColourBatch.h"
#include "scenes/city/ParkFurnitureBuilder.h"
#include "scenes/city/WindowGlow.h"

namespace scenes {
namespace {

using hs::Vector3;

// Every triangle must face out of its shape (the renderer culls back faces) and carry that
// facing as its normal; a wrong winding leaves holes in walls, roofs and crowns.
TEST(CityLookTest, ShapesFaceOutwards) {
  struct Row {
    const char* name;
    // A point within the shape. The shapes are convex, so the line from such a point to a face's
    // centre runs along the outward side of that face; the point need not be the middle.
    Vector3 inside;
    std::function<void(ColourBatch&)> add;
  };
  const hs::Color c = hs::Color::white;
  const std::vector<Row> rows = {
      {"box",
       {1, 2, 3},
       [&](ColourBatch& b) {
         b.AddBox({1, 2, 3}, {2, 4, 6}, c, true);
       }},
      {"gable along x", {5, 11, 5}, [&](ColourBatch& b) { b.AddGable(0, 0, 10, 10, 10, 4, true, c, c); }},
      {"gable along z", {5, 11, 5}, [&](ColourBatch& b) { b.AddGable(0, 0, 10, 10, 10, 4, false, c, c); }},
      {"cone",
       {0, 1, 0},
       [&](ColourBatch& b) {
         b.AddCone({0, 0, 0}, 2, 4, 7, c);
       }},
      {"spindle",
       {0, 5, 0},
       [&](ColourBatch& b) {
         b.AddSpindle({0, 5, 0}, 2, 3, 7, c);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ColourBatch batch;
    row.add(batch);
    const auto mesh = batch.BuildMesh("shape");
    // An empty batch would pass the loop below without a single check.
    ASSERT_GT(batch.triangleCount(), 0);
    ASSERT_EQ(mesh->colors().size(), mesh->vertices().size());
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
      const Vector3 a = v[t[i]], b = v[t[i + 1]], d = v[t[i + 2]];
      // The cross product follows the winding: corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1), and
      // swapping the last two gives (0,0,-1), which fails the checks below.
      const Vector3 front = Vector3::Cross(b - a, d - a);
      EXPECT_GT(Vector3::Dot(front, (a + b + d) / 3 - row.inside), 0) << "triangle " << i / 3;
      EXPECT_GT(Vector3::Dot(front, mesh->normals()[t[i]]), 0) << "triangle " << i / 3;
    }
  }
}

// What a player sees of a building is where its collider is: the drawing covers the footprint
// and the height, and reaches out of the footprint only by the awnings and roof edges.
TEST(CityLookTest, BuildingsAreDrawnOnTheirCollidersInEveryStyle) {
  const CityLayout& city = BuiltInCity::Layout();
  std::set<BuildingMeshBuilder::Style> styles;
  for (size_t i = 0; i < city.buildings.size(); ++i) {
    const CityLayout::Building& b = city.buildings[i];
    SCOPED_TRACE("building " + std::to_string(i));
    styles.insert(BuildingMeshBuilder::StyleOf(b, static_cast<int>(i)));
    for (bool plain : {false, true}) {
      SCOPED_TRACE(plain ? "plain" : "detailed");
      ColourBatch walls, lit;
      BuildingMeshBuilder builder(b, static_cast<int>(i), city.blocks[b.block].inner, walls, lit);
      if (plain)
        builder.BuildPlain();
      else
        builder.Build();
      // The lit batch tells the two builds apart: plain must leave it empty, detailed must put
      // something in it.
      EXPECT_EQ(lit.empty(), plain);
      const hs::Mesh::Bounds bounds = walls.BuildMesh("b")->bounds();
      // Bounds hold a centre and a full size, so half the size on either side gives the corners:
      // centre 5 and size 12 span -1 to 11.
      const Vector3 lo = bounds.center - bounds.size / 2, hi = bounds.center + bounds.size / 2;
      EXPECT_NEAR(lo.y, 0, 1e-3);
      EXPECT_GE(hi.y, b.height);
      EXPECT_LE(lo.x, b.rect.x0);
      EXPECT_GE(hi.x, b.rect.x1);
      EXPECT_LE(lo.z, b.rect.z0);
      EXPECT_GE(hi.z, b.rect.z1);
      // A footprint from x 10 to 30 may be drawn from no lower than 8.3 and up to 31.7, and must
      // at least fill 10 to 30.
      constexpr float kReach = 1.7f;
      EXPECT_GE(lo.x, b.rect.x0 - kReach);
      EXPECT_LE(hi.x, b.rect.x1 + kReach);
      EXPECT_GE(lo.z, b.rect.z0 - kReach);
      EXPECT_LE(hi.z, b.rect.z1 + kReach);
    }
  }
  // Without this the claim about every style could rest on a city that shows only one or two.
  EXPECT_EQ(styles.size(), 3u);
}

// Trees stand on grass, never in a building, on a road or footpath, or in the pond.
TEST(CityLookTest, TreesStandOnGrassClearOfBuildingsAndWater) {
  const CityLayout& city = BuiltInCity::Layout();
  size_t parkTrees = 0, streetTrees = 0;
  for (size_t block = 0; block < city.blocks.size(); ++block) {
    for (const Vector3& p : ParkFurnitureBuilder::TreeSpots(city, static_cast<int>(block))) {
      SCOPED_TRACE("tree at " + std::to_string(p.x) + ", " + std::to_string(p.z));
      (city.blocks[block].park >= 0 ? parkTrees : streetTrees)++;
      // The spot and the points one unit away on each side are tested, so a trunk right at the
      // edge of a lawn or wall fails too.
      for (const Vector3& d :
           {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, -1)}) {
        const CityLayout::Patch* patch = city.PatchAt(p.x + d.x, p.z + d.z);
        ASSERT_NE(patch, nullptr);
        EXPECT_TRUE(patch->ground == CityLayout::Ground::Grass || patch->ground == CityLayout::Ground::Park);
        EXPECT_FALSE(city.InsideBuilding(p.x + d.x, p.z + d.z));
      }
      EXPECT_FALSE(city.water.Inset(-2).Contains(p.x, p.z));
    }
  }
  // The lower bounds keep the test from passing on empty lists of spots.
  EXPECT_GT(parkTrees, 100u);
  EXPECT_GT(streetTrees, 100u);
}

TEST(CityLookTest, WindowsGlowFromEveningToDawn) {
  // The glow rises between 17 and 18.5 and falls between 5.5 and 7. Halfway through each ramp, at
  // 17.75 and 6.25, it is 0.75 / 1.5 = 0.5. The rows 23, 0 and 3 make sure that it holds across
  // midnight.
  const std::vector<std::pair<float, float>> rows = {
      {12, 0}, {7, 0}, {17, 0}, {17.75f, 0.5f}, {18.5f, 1}, {23, 1}, {0, 1}, {3, 1}, {5.5f, 1}, {6.25f, 0.5f},
  };
  for (const auto& [hour, glow] : rows) EXPECT_NEAR(WindowGlow::GlowAt(hour), glow, 1e-4) << hour;
}

}  // namespace
}  // namespace scenes
