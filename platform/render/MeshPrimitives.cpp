/*
 * Generates the built-in meshes from a few formulas. Each shape fills a local Builder with
 * vertices and triangles, either directly or through the ring, disk and sphere helpers, and then
 * hands the lists to a Mesh through Build. Helpers address vertices by index, so they note where
 * their own block starts before adding to it. Winding is settled in one place, Builder::Triangle,
 * which is why callers pass an outward direction instead of ordering corners carefully.
 */
#include "platform/render/MeshPrimitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math/Mathf.h"

namespace hs {
namespace {

// Collects vertices and triangles; each triangle is turned to face its given outward direction,
// so the shapes below only need to say where "out" is.
struct Builder {
  // The first three lists grow together in Add, so one index names a vertex in all of them.
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;

  int Add(Vector3 p, Vector3 n, Vector2 uv) {
    positions.push_back(p);
    normals.push_back(n);
    uvs.push_back(uv);
    return static_cast<int>(positions.size()) - 1;
  }
  void Triangle(int a, int b, int c, Vector3 outward) {
    // The cross product's length is twice the triangle's area, and its direction is the side the
    // current order faces.
    const Vector3 face = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
    // A tolerance instead of a test for zero: sin of a float pi is not exactly 0, so the vertices
    // at the upper pole lie a tiny distance apart.
    if (face.sqrMagnitude() < 1e-12f) return;  // the collapsed quads at a pole
    // Swapping two corners reverses the winding. An outward vector at right angles to the face
    // would leave the order as given, so pass one that clearly leans outward.
    if (Vector3::Dot(face, outward) < 0) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
  }
  // a-b-c-d around the quad; two triangles a-b-c and a-c-d.
  void Quad(int a, int b, int c, int d, Vector3 outward) {
    Triangle(a, b, c, outward);
    Triangle(a, c, d, outward);
  }
  // Moves the lists out, so a Builder serves for one mesh. Vertices must go first: normals and
  // texture coordinates have to match their count, and triangle indices are checked against them.
  std::shared_ptr<Mesh> Build(const std::string& name) {
    auto mesh = Mesh::Create(name);
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
  }
};

// A ring of vertices at height y with radial normals, closed by a repeated seam vertex so the
// texture coordinates can run from 0 to 1 around it.
void Ring(Builder& b, int sides, float y, float radius, float v) {
  // Runs to i == sides inclusive. With 4 sides, i = 0 lies on +Z with u = 0, i = 1 on +X with u =
  // 0.25, and i = 4 is back on +Z with u = 1.
  for (int i = 0; i <= sides; ++i) {
    const float a = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
    const Vector3 dir(std::sin(a), 0, std::cos(a));
    b.Add(dir * radius + Vector3(0, y, 0), dir, Vector2(static_cast<float>(i) / static_cast<float>(sides), v));
  }
}

// Joins consecutive rings (each sides + 1 vertices) starting at `first`, facing away from the axis.
void JoinRings(Builder& b, int first, int rings, int sides) {
  // Must match the sides + 1 vertices that Ring adds. With 24 sides and first = 0, the first quad
  // is 0, 1, 26, 25.
  const int stride = sides + 1;
  for (int r = 0; r + 1 < rings; ++r)
    for (int i = 0; i < sides; ++i) {
      const int a = first + r * stride + i;
      const int c = a + stride;
      // The sum of two neighbouring radial normals points through the middle of the side face, so
      // it works as the outward direction even with 3 sides.
      b.Quad(a, a + 1, c + 1, c, b.normals[a] + b.normals[a + 1]);
    }
}

// A flat cap with its own rim vertices. They can't be shared with the side wall, whose normals are
// radial, or the edge would be shaded as if rounded. The texture coordinates cut a circle of
// radius 0.5 out of the middle of the texture.
void Disk(Builder& b, int sides, float y, float radius, Vector3 normal) {
  const int centre = b.Add(Vector3(0, y, 0), normal, Vector2(0.5f, 0.5f));
  const int first = static_cast<int>(b.positions.size());
  for (int i = 0; i <= sides; ++i) {
    const float a = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
    b.Add(Vector3(std::sin(a) * radius, y, std::cos(a) * radius), normal,
          Vector2(0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f));
  }
  // The same loop serves caps facing up and down, because Triangle flips the order to suit the
  // normal.
  for (int i = 0; i < sides; ++i) b.Triangle(centre, first + i, first + i + 1, normal);
}

// Rings of a sphere of `radius` between the latitudes [lat0, lat1] (radians from the south
// pole), centred at height `centreY`.
void SphereBand(Builder& b, int sides, int rings, float radius, float lat0, float lat1, float centreY, float v0,
                float v1) {
  // Taken before adding anything, so the band can follow geometry that is already in the builder.
  const int first = static_cast<int>(b.positions.size());
  // `rings` counts the strips between rows, so there is one more row than that: 16 rings and 24
  // sides give 17 * 25 = 425 vertices.
  for (int r = 0; r <= rings; ++r) {
    const float t = static_cast<float>(r) / static_cast<float>(rings);
    const float lat = lat0 + (lat1 - lat0) * t;
    const float ringRadius = std::sin(lat) * radius;
    // Latitude 0 gives y = -radius, pi / 2 gives the equator and pi gives +radius.
    const float y = -std::cos(lat) * radius;
    for (int i = 0; i <= sides; ++i) {
      const float a = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
      const Vector3 n(std::sin(a) * std::sin(lat), -std::cos(lat), std::cos(a) * std::sin(lat));
      b.Add(Vector3(std::sin(a) * ringRadius, y + centreY, std::cos(a) * ringRadius), n,
            Vector2(static_cast<float>(i) / static_cast<float>(sides), v0 + (v1 - v0) * t));
    }
  }
  const int stride = sides + 1;
  for (int r = 0; r < rings; ++r)
    for (int i = 0; i < sides; ++i) {
      const int a = first + r * stride + i;
      const int c = a + stride;
      const Vector3 out = b.normals[a] + b.normals[a + 1] + b.normals[c] + b.normals[c + 1];
      // In a row touching a pole, two corners of the quad coincide. Triangle drops the half using
      // both and keeps the other, leaving a fan around the pole.
      b.Quad(a, a + 1, c + 1, c, out);
    }
}

}  // namespace

std::shared_ptr<Mesh> MeshPrimitives::Create(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Cube:
      return Cube();
    case PrimitiveType::Sphere:
      return Sphere();
    case PrimitiveType::Cylinder:
      return Cylinder();
    case PrimitiveType::Plane:
      return Plane();
    case PrimitiveType::Quad:
      return Quad();
    case PrimitiveType::Capsule:
      return Capsule();
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return Cube();
}

std::shared_ptr<Mesh> MeshPrimitives::Cube() {
  Builder b;
  const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {1.f, -1.f}) {
      // Each face gets four vertices of its own, 24 in all, so that normals stay flat and each
      // face spans the whole texture.
      const Vector3 n = axes[axis] * sign;
      // The next two axes in cyclic order span the face: for X they are Y and Z. They don't change
      // with the sign, so opposite faces list their corners in the same order and Triangle turns
      // one of them.
      const Vector3 u = axes[(axis + 1) % 3] * 0.5f;
      const Vector3 v = axes[(axis + 2) % 3] * 0.5f;
      const Vector3 c = n * 0.5f;
      const int i0 = b.Add(c - u - v, n, {0, 0});
      const int i1 = b.Add(c + u - v, n, {1, 0});
      const int i2 = b.Add(c + u + v, n, {1, 1});
      const int i3 = b.Add(c - u + v, n, {0, 1});
      b.Quad(i0, i1, i2, i3, n);
    }
  return b.Build("Cube");
}

std::shared_ptr<Mesh> MeshPrimitives::Sphere(int longitudes, int latitudes) {
  Builder b;
  SphereBand(b, std::max(3, longitudes), std::max(2, latitudes), 0.5f, 0, Mathf::PI, 0, 0, 1);
  return b.Build("Sphere");
}

std::shared_ptr<Mesh> MeshPrimitives::Cylinder(int sides) {
  // Fewer than 3 sides would enclose no volume, and 0 would divide by zero in Ring.
  sides = std::max(3, sides);
  Builder b;
  const int first = static_cast<int>(b.positions.size());
  Ring(b, sides, -1, 0.5f, 0);
  Ring(b, sides, 1, 0.5f, 1);
  JoinRings(b, first, 2, sides);
  Disk(b, sides, 1, 0.5f, Vector3::up);
  Disk(b, sides, -1, 0.5f, Vector3::down);
  return b.Build("Cylinder");
}

std::shared_ptr<Mesh> MeshPrimitives::Plane(int cells) {
  cells = std::max(1, cells);
  Builder b;
  // The plane is 10 units wide whatever the cell count; more cells only make it finer. The default
  // 10 gives a step of 1 and 11 * 11 vertices.
  const float step = 10.f / static_cast<float>(cells);
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x)
      b.Add(Vector3(-5 + step * static_cast<float>(x), 0, -5 + step * static_cast<float>(z)), Vector3::up,
            Vector2(static_cast<float>(x) / static_cast<float>(cells),
                    static_cast<float>(z) / static_cast<float>(cells)));
  const int stride = cells + 1;
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      // Rows follow one another along z. With 10 cells, x = 2 and z = 1 give a = 13 and the quad
      // 13, 14, 25, 24.
      const int a = z * stride + x;
      b.Quad(a, a + 1, a + stride + 1, a + stride, Vector3::up);
    }
  return b.Build("Plane");
}

std::shared_ptr<Mesh> MeshPrimitives::Quad() {
  Builder b;
  const Vector3 n = Vector3::back;
  const int i0 = b.Add(Vector3(-0.5f, -0.5f, 0), n, {0, 0});
  const int i1 = b.Add(Vector3(0.5f, -0.5f, 0), n, {1, 0});
  const int i2 = b.Add(Vector3(0.5f, 0.5f, 0), n, {1, 1});
  const int i3 = b.Add(Vector3(-0.5f, 0.5f, 0), n, {0, 1});
  b.Quad(i0, i1, i2, i3, n);
  return b.Build("Quad");
}

// A cylinder of height 1 between two hemispheres of radius 0.5: 2 units tall in all.
std::shared_ptr<Mesh> MeshPrimitives::Capsule(int longitudes, int capRings) {
  const int sides = std::max(3, longitudes);
  const int rings = std::max(2, capRings);
  Builder b;
  // The lower cap runs from the pole at y = -1 up to its equator at y = -0.5, where the cylinder
  // begins.
  SphereBand(b, sides, rings, 0.5f, 0, Mathf::PI / 2, -0.5f, 0, 0.25f);
  // Must be read after the lower cap is added, since JoinRings counts from the cylinder's first
  // ring: 9 * 25 = 225 with the defaults.
  const int first = static_cast<int>(b.positions.size());
  // Repeats the cap's equator. Both copies have radial normals and v = 0.25, so neither shading
  // nor texture shows a seam.
  Ring(b, sides, -0.5f, 0.5f, 0.25f);
  Ring(b, sides, 0.5f, 0.5f, 0.75f);
  JoinRings(b, first, 2, sides);
  SphereBand(b, sides, rings, 0.5f, Mathf::PI / 2, Mathf::PI, 0.5f, 0.75f, 1);
  return b.Build("Capsule");
}

}  // namespace hs
