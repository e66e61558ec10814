/*
 * Gathers flat-coloured shapes into common vertex, normal, colour and index lists. The shapes are
 * broken down into AddTriangle and AddQuad calls, which settle the winding themselves, so the
 * shape methods need not care about corner order. Both append one normal and one colour per vertex
 * and offset their indices by the vertices already there, so shapes can be added in any order.
 * BuildMesh then hands the lists to a mesh, and BuildObject puts that mesh on a new object.
 */
#include "scenes/city/ColourBatch.h"

#include <cmath>
#include <numbers>

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"

namespace scenes {

// `inside` is a reference point behind the face, not a corner; the sign of its dot product with
// the normal tells whether the triangle must be turned.
void ColourBatch::AddTriangle(hs::Vector3 a, hs::Vector3 b, hs::Vector3 c, const hs::Vector3& inside, hs::Color color) {
  hs::Vector3 n = hs::Vector3::Cross(b - a, c - a);
  const float length = n.magnitude();
  // A triangle without area has no normal and would divide by zero, so it is dropped; the gable
  // ends of a roof with zero rise go this way.
  if (length <= 0) return;
  n = n / length;
  // The engine's front face is the one the winding's cross product points out of.
  if (hs::Vector3::Dot(n, a - inside) < 0) {
    // Swapping two corners reverses the winding, and the normal is negated to match it.
    std::swap(b, c);
    n = -n;
  }
  // Each triangle brings its own three vertices, since a vertex holds one normal and one colour
  // and sharing it would blend neighbouring faces.
  const int base = static_cast<int>(vertices_.size());
  for (const hs::Vector3& v : {a, b, c}) {
    vertices_.push_back(v);
    normals_.push_back(n);
    colours_.push_back(color);
  }
  for (int i : {0, 1, 2}) triangles_.push_back(base + i);
}

// Four shared corners rather than two separate triangles: a third fewer vertices to shade.
void ColourBatch::AddQuad(const hs::Vector3& center, const hs::Vector3& halfU, const hs::Vector3& halfV,
                          const hs::Vector3& normal, hs::Color color) {
  // A copy, as it may be negated below. The rectangle reaches equally far to both sides of the
  // centre, so flipping u reverses the corner order without moving the shape.
  hs::Vector3 u = halfU;
  const hs::Vector3 v = halfV;
  // Wound so that the front faces along `normal`.
  if (hs::Vector3::Dot(hs::Vector3::Cross(u, v), normal) < 0) u = -u;
  // Scaled to unit length here, so callers may pass a normal of any length but zero.
  const hs::Vector3 n = normal.normalized();
  const int base = static_cast<int>(vertices_.size());
  // The corners go round the edge, so triangles 0-1-2 and 0-2-3 meet along the diagonal from the
  // first to the third.
  for (const hs::Vector3& corner : {center - u - v, center + u - v, center + u + v, center - u + v}) {
    vertices_.push_back(corner);
    normals_.push_back(n);
    colours_.push_back(color);
  }
  for (int i : {0, 1, 2, 0, 2, 3}) triangles_.push_back(base + i);
}

// Five faces make 20 vertices and 10 triangles; the bottom brings them to 24 and 12.
void ColourBatch::AddBox(const hs::Vector3& center, const hs::Vector3& size, hs::Color color, bool bottom) {
  const hs::Vector3 h = size * 0.5f;
  const hs::Vector3 x{h.x, 0, 0}, y{0, h.y, 0}, z{0, 0, h.z};
  AddQuad(center + x, y, z, {1, 0, 0}, color);
  AddQuad(center - x, y, z, {-1, 0, 0}, color);
  AddQuad(center + z, x, y, {0, 0, 1}, color);
  AddQuad(center - z, x, y, {0, 0, -1}, color);
  AddQuad(center + y, x, z, {0, 1, 0}, color);
  if (bottom) AddQuad(center - y, x, z, {0, -1, 0}, color);
}

void ColourBatch::AddGable(float x0, float z0, float x1, float z1, float base, float rise, bool alongX,
                           hs::Color roofColour, hs::Color gableColour) {
  // A third of the way up the rise on the middle line lies within the roof for a positive rise, so
  // slopes and gables all turn outwards from this one point.
  const hs::Vector3 inside{(x0 + x1) / 2, base + rise / 3, (z0 + z1) / 2};
  const float top = base + rise;
  // a, b and e, f: the eaves' ends on either side of the ridge c-d; the gables close a-e-d, b-f-c.
  hs::Vector3 a, b, c, d, e, f;
  if (alongX) {
    const float zm = (z0 + z1) / 2;
    a = {x0, base, z0}, b = {x1, base, z0}, c = {x1, top, zm}, d = {x0, top, zm};
    e = {x0, base, z1}, f = {x1, base, z1};
  } else {
    // The same letters with the axes exchanged, so that the six triangles below serve both ridge
    // directions.
    const float xm = (x0 + x1) / 2;
    a = {x0, base, z0}, b = {x0, base, z1}, c = {xm, top, z1}, d = {xm, top, z0};
    e = {x1, base, z0}, f = {x1, base, z1};
  }
  AddTriangle(a, b, c, inside, roofColour);
  AddTriangle(a, c, d, inside, roofColour);
  AddTriangle(e, f, c, inside, roofColour);
  AddTriangle(e, c, d, inside, roofColour);
  AddTriangle(a, e, d, inside, gableColour);
  AddTriangle(b, f, c, inside, gableColour);
}

namespace {

// Side `sides` comes round to side 0 again, up to rounding, so the last face of a cone closes the
// ring.
hs::Vector3 Rim(const hs::Vector3& center, float radius, int side, int sides) {
  const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(side) / static_cast<float>(sides);
  return center + hs::Vector3(std::cos(angle) * radius, 0, std::sin(angle) * radius);
}

}  // namespace

void ColourBatch::AddCone(const hs::Vector3& base, float radius, float height, int sides, hs::Color color) {
  // A quarter of the height up the axis is within the cone, which turns the sloping faces
  // outwards.
  const hs::Vector3 apex = base + hs::Vector3(0, height, 0), inside = base + hs::Vector3(0, height / 4, 0);
  // The underside a shade darker, as it is always in shadow.
  const hs::Color under{color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, color.a};
  for (int s = 0; s < sides; ++s) {
    const hs::Vector3 p = Rim(base, radius, s, sides), q = Rim(base, radius, s + 1, sides);
    AddTriangle(p, q, apex, inside, color);
    // The reference point is above the disc, so these triangles face down.
    AddTriangle(p, q, base, inside + hs::Vector3(0, height, 0), under);
  }
}

void ColourBatch::AddSpindle(const hs::Vector3& center, float radius, float height, int sides, hs::Color color) {
  const hs::Vector3 top = center + hs::Vector3(0, height / 2, 0), bottom = center - hs::Vector3(0, height / 2, 0);
  const hs::Color under{color.r * 0.75f, color.g * 0.75f, color.b * 0.75f, color.a};
  for (int s = 0; s < sides; ++s) {
    // Every other rim point a little lower, so the crown reads as a lump rather than a lathe.
    const hs::Vector3 p = Rim(center, radius, s, sides) + hs::Vector3(0, (s % 2) * -0.2f * height / 2, 0);
    const hs::Vector3 q = Rim(center, radius, s + 1, sides) + hs::Vector3(0, ((s + 1) % 2) * -0.2f * height / 2, 0);
    AddTriangle(p, q, top, center, color);
    AddTriangle(p, q, bottom, center, under);
  }
}

// Leaves the lists as they are, so the batch can be built again or added to afterwards.
std::shared_ptr<hs::Mesh> ColourBatch::BuildMesh(const std::string& name) const {
  auto mesh = hs::Mesh::Create(name);
  mesh->SetVertices(vertices_);
  mesh->SetNormals(normals_);
  mesh->SetColors(colours_);
  mesh->SetTriangles(triangles_);
  mesh->RecalculateBounds();
  return mesh;
}

hs::GameObject* ColourBatch::BuildObject(hs::Transform* parent, const std::string& name,
                                         const std::shared_ptr<hs::Material>& material) const {
  hs::GameObject* object = hs::GameObject::Create(name, parent);
  object->AddComponent<hs::MeshFilter>()->SetMesh(BuildMesh(name));
  object->AddComponent<hs::MeshRenderer>()->SetMaterial(material);
  return object;
}

}  // namespace scenes
