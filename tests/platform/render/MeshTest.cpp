// Meshes: the primitives are closed the right way round and sized as documented; triangle and
// attribute lists are checked so the backend never sees a bad index.
#include <gtest/gtest.h>

#include "platform/render/Mesh.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/runtime/Log.h"

namespace hs {
namespace {

// Log state is shared between tests. Clearing it first means that a "rejected" found later was
// logged by the current test, and echo is off while bad lists are fed in on purpose, then switched
// on again whatever it was before.
class MeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
  }
  void TearDown() override { Log::SetEcho(true); }
};

TEST_F(MeshTest, PrimitivesFaceOutwardsWithTheDocumentedSize) {
  // Sizes are full extents, not radii or half sizes: the capsule's 2 includes its caps. Plane and
  // quad have no thickness, hence the zeros.
  const struct {
    PrimitiveType type;
    Vector3 size;
  } cases[] = {{PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},
               {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Plane, {10, 0, 10}},
               {PrimitiveType::Quad, {1, 1, 0}},     {PrimitiveType::Capsule, {1, 2, 1}}};
  for (const auto& c : cases) {
    const auto mesh = MeshPrimitives::Create(c.type);
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    const auto& t = mesh->triangles();
    SCOPED_TRACE(mesh->name());
    // Without this an empty list would skip the loop below and pass with no inward faces.
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(n.size(), v.size());
    EXPECT_EQ(mesh->uv().size(), v.size());
    EXPECT_NEAR(mesh->bounds().size.x, c.size.x, 1e-3f);
    EXPECT_NEAR(mesh->bounds().size.y, c.size.y, 1e-3f);
    EXPECT_NEAR(mesh->bounds().size.z, c.size.z, 1e-3f);
    EXPECT_NEAR(mesh->bounds().center.magnitude(), 0, 1e-3f);
    int inward = 0;
    for (size_t i = 0; i < t.size(); i += 3) {
      // Clockwise seen from the front: the cross product points out of the front face.
      const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
      // Only the sign matters, so the three normals are summed without averaging. A triangle
      // without area gives a zero cross product and counts as inward too.
      if (Vector3::Dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]) <= 0) ++inward;
    }
    EXPECT_EQ(inward, 0);
  }
}

TEST_F(MeshTest, TheQuadFacesTheCameraLookingAlongZ) {
  const auto quad = MeshPrimitives::Quad();
  // The camera looks towards +Z, so a face it can see has to point to -Z.
  for (const Vector3& n : quad->normals()) EXPECT_EQ(n, Vector3::back);
}

TEST_F(MeshTest, BadTriangleListsAreRejectedAndTheOldOneKept) {
  auto mesh = Mesh::Create("Skidmarks");
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}});
  ASSERT_TRUE(mesh->SetTriangles({0, 2, 1, 2, 3, 1}));
  // Four vertices allow indices 0 to 3, so 4 is one past the end. The next two lists fail for an
  // incomplete triangle and a negative index.
  EXPECT_FALSE(mesh->SetTriangles({0, 2, 4}));
  EXPECT_FALSE(mesh->SetTriangles({0, 2}));
  EXPECT_FALSE(mesh->SetTriangles({0, -1, 2}));
  // Six indices are those of the first, valid list: a rejected call leaves nothing half written.
  EXPECT_EQ(mesh->triangles().size(), 6u);
  EXPECT_NE(Log::Joined().find("rejected"), std::string::npos);
}

TEST_F(MeshTest, ShrinkingTheVerticesDropsWhatNoLongerFits) {
  auto mesh = Mesh::Create();
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}});
  mesh->SetTriangles({0, 2, 1, 2, 3, 1});
  mesh->RecalculateNormals();
  const uint64_t v = mesh->version();
  // Indices 2 and 3 now point past the end, so the whole triangle list goes, not just the
  // triangles affected. The four normals no longer match two vertices and go as well.
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}});
  EXPECT_TRUE(mesh->triangles().empty());
  EXPECT_TRUE(mesh->normals().empty());
  EXPECT_GT(mesh->version(), v);
  mesh->SetColors({Color::black});  // one colour for two vertices
  EXPECT_TRUE(mesh->colors().empty());
}

TEST_F(MeshTest, RecalculatedNormalsPointOutOfTheFrontFaces) {
  // The skid-mark strip: L.left, L.right, c.left, c.right with triangles (0, 2, 1) and (2, 3, 1).
  auto mesh = Mesh::Create();
  mesh->SetVertices({{-1, 0, 0}, {1, 0, 0}, {-1, 0, 1}, {1, 0, 1}});
  mesh->SetTriangles({0, 2, 1, 2, 3, 1});
  mesh->RecalculateNormals();
  // Triangle (0, 2, 1) has edges (0, 0, 1) and (2, 0, 0), whose cross product is (0, 2, 0). The
  // second triangle gives the same, so the shared vertices 1 and 2 also end up exactly at up.
  for (const Vector3& n : mesh->normals()) EXPECT_EQ(n, Vector3::up);
  mesh->Clear();
  EXPECT_EQ(mesh->vertexCount(), 0);
  EXPECT_TRUE(mesh->triangles().empty());
}

}  // namespace
}  // namespace hs
