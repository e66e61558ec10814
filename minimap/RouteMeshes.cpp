/*
 * Turns a route polyline into flat geometry. ChevronPlaces picks spots along the line, and
 * Chevrons and Ribbon build their quads in a local Quads, which then replaces the whole content of
 * the mesh passed in. Heights in the input are flattened to one y, so only x and z shape the
 * result.
 */
#include "minimap/RouteMeshes.h"

#include <algorithm>

#include "minimap/RoutePlanner.h"
#include "platform/render/Mesh.h"

namespace hs::game {
namespace {

// Gathers up-facing quads.
struct Quads {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;

  // Corners in any winding: turned so that the face looks up.
  void Add(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    // The corners must go round the outline, since both triangles share the diagonal a-c. Swapping
    // b and d reverses the winding but keeps that outline.
    if (Vector3::Cross(b - a, c - a).y < 0) std::swap(b, d);
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  void Into(Mesh& mesh) {
    mesh.Clear();
    // Sized before the vertices are moved out below; afterwards this Quads is spent.
    std::vector<Vector3> normals(vertices.size(), Vector3::up);
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateBounds();
  }
};

Vector3 Flat(Vector3 p, float y) { return {p.x, y, p.z}; }

Vector3 SideOf(Vector3 along) { return {along.z, 0, -along.x}; }

// The point `distance` metres along the polyline and the direction of its segment there.
bool PointAlong(const std::vector<Vector3>& points, float distance, Vector3& at, Vector3& direction) {
  for (size_t i = 1; i < points.size(); ++i) {
    const Vector3 step = Flat(points[i] - points[i - 1], 0);
    const float length = step.magnitude();
    // A repeated point gives no direction, and dividing by its length would blow up.
    if (length < 1e-4f) continue;
    if (distance <= length) {
      direction = step / length;
      at = points[i - 1] + direction * distance;
      return true;
    }
    // Distance is used up segment by segment: with segments of 10 and 20, a distance of 14 leaves
    // 4 into the second.
    distance -= length;
  }
  return false;
}

}  // namespace

std::vector<RouteMeshes::Chevron> RouteMeshes::ChevronPlaces(const std::vector<Vector3>& points, float spacing,
                                                             float reach) {
  std::vector<Chevron> places;
  // With a spacing of zero the loop below would never advance.
  if (spacing <= 0) return places;
  const float length = RoutePlanner::LengthOf(points);
  // The last one a little before the goal, the others at whole spacings back from there.
  for (float back = spacing / 2; back < length; back += spacing) {
    const float at = length - back;
    // With length 100, spacing 30 and reach 60 the candidates are 85, 55 and 25; 85 is skipped and
    // the result, once reversed, is 25, 55.
    if (at > reach) continue;
    Chevron chevron;
    if (PointAlong(points, at, chevron.at, chevron.direction)) places.push_back(chevron);
  }
  std::reverse(places.begin(), places.end());
  return places;
}

void RouteMeshes::Ribbon(Mesh& mesh, const std::vector<Vector3>& points, float width, float y) {
  Quads quads;
  const float half = width / 2;
  for (size_t i = 1; i < points.size(); ++i) {
    const Vector3 a = Flat(points[i - 1], y), b = Flat(points[i], y);
    const Vector3 step = b - a;
    if (step.magnitude() < 1e-4f) continue;
    const Vector3 side = SideOf(step.normalized()) * half;
    quads.Add(a - side, a + side, b + side, b - side);
  }
  // Inner points only; written as i + 1 so that an empty list does not wrap the unsigned size.
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const Vector3 c = Flat(points[i], y);
    quads.Add(c + Vector3(-half, 0, -half), c + Vector3(-half, 0, half), c + Vector3(half, 0, half),
              c + Vector3(half, 0, -half));
  }
  quads.Into(mesh);
}

void RouteMeshes::Chevrons(Mesh& mesh, const std::vector<Chevron>& chevrons, float size, float y) {
  Quads quads;
  const float thickness = size * 0.22f;
  for (const Chevron& chevron : chevrons) {
    // The chevron is centred on its place: with size 2 the tip is 1 ahead, the back corners 1
    // behind and 1 to each side.
    const Vector3 tip = Flat(chevron.at, y) + chevron.direction * (size / 2);
    const Vector3 side = SideOf(chevron.direction) * (size / 2);
    const Vector3 back = chevron.direction * -size;
    // Two arms from the back corners to the tip: a ">" pointing along the route.
    for (const Vector3& corner : {tip + back + side, tip + back - side}) {
      const Vector3 across = SideOf((tip - corner).normalized()) * (thickness / 2);
      quads.Add(corner - across, corner + across, tip + across, tip - across);
    }
  }
  quads.Into(mesh);
}

}  // namespace hs::game
