/*
 * Keeps tyre mark sections in a fixed ring and draws them as a single world-space mesh.
 * AddSkidMark fills a slot, links it to the section it continues and raises `updated`; LateUpdate
 * sees the flag and has RebuildMesh build the quads anew. Marks carry a running number that keeps
 * growing, and At maps it to a slot by remainder. With an empty ring AddSkidMark lays nothing.
 */
#include "bike/Skidmarks.h"

#include <algorithm>
#include <optional>
#include <string>

#include "bike/WheelSkidmarks.h"
#include "platform/math/Mathf.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/runtime/SceneManager.h"

namespace hs::game {

void Skidmarks::Awake() {
  markSection fresh;
  // A negative maxMarks would become a huge size_t, so it counts as 0 and leaves an empty ring.
  skidmarks.assign(static_cast<size_t>(std::max(maxMarks, 0)), fresh);
  auto* filter = GetComponent<MeshFilter>();
  if (!filter) filter = gameObject()->AddComponent<MeshFilter>();
  if (!filter->mesh()) filter->SetMesh(Mesh::Create("Skidmarks"));
  mesh_ = filter->mesh();
}

void Skidmarks::Start() {
  // The sections hold world positions.
  if (transform()->position() != Vector3::zero) transform()->SetPosition(Vector3::zero);
}

int Skidmarks::AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int lastIndex) {
  intensity = std::min(intensity, 1.f);
  if (intensity < 0 || ringSize() == 0) return -1;
  if (lastIndex < 0) lastIndex = -1;
  markSection& c = At(numMarks);
  c.pos = pos + normal * groundOffset;
  c.normal = normal;
  c.intensity = intensity;
  c.lastIndex = lastIndex;
  // An opening section gets no edges here, and its slot may still hold old ones. RebuildMesh draws
  // nothing for it until the next section fills them in below.
  if (lastIndex != -1) {
    markSection& last = At(lastIndex);
    const Vector3 x = Vector3::Cross(c.pos - last.pos, normal).normalized();
    // The cross product points across the direction of travel; with markWidth 0.275 each edge lies
    // 0.1375 from the centre.
    const Vector3 half = x * (markWidth * 0.5f);
    c.posl = c.pos + half;
    c.posr = c.pos - half;
    c.tangent = Vector4(x.x, x.y, x.z, 1);
    // The first quad of a strip has no length: its start takes this section's edges.
    if (last.lastIndex == -1) {
      last.tangent = c.tangent;
      last.posl = c.pos + half;
      last.posr = c.pos - half;
    }
  }
  updated = true;
  // The caller gets the running number, not the slot: in a ring of 1024, mark 1500 lies in slot
  // 476.
  return numMarks++;
}

void Skidmarks::LateUpdate() {
  if (!skidmake) GiveWheelsMarks();
  if (!updated) return;
  updated = false;
  RebuildMesh();
}

void Skidmarks::GiveWheelsMarks() {
  for (WheelCollider* wheel : FindObjectsOfType<WheelCollider>())
    if (!wheel->GetComponent<WheelSkidmarks>()) wheel->gameObject()->AddComponent<WheelSkidmarks>();
  skidmake = true;
}

void Skidmarks::RebuildMesh() {
  std::vector<Vector3> vertices, normals;
  std::vector<Color> colors;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;
  const int ring = ringSize();
  const int count = std::min(numMarks, ring);
  for (int k = 0; k < count; ++k) {
    // With 1030 marks in a ring of 1024, slot 3 holds mark 1027, so a mark 7 that continued mark 3
    // has lost its start and is skipped.
    const markSection& c = skidmarks[static_cast<size_t>(k)];
    // A section whose predecessor has been overwritten starts nothing.
    if (c.lastIndex == -1 || c.lastIndex <= numMarks - ring) continue;
    const markSection& l = At(c.lastIndex);
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {l.posl, l.posr, c.posl, c.posr});
    normals.insert(normals.end(), {l.normal, l.normal, c.normal, c.normal});
    colors.insert(colors.end(), {Color(0, 0, 0, l.intensity), Color(0, 0, 0, l.intensity), Color(0, 0, 0, c.intensity),
                                 Color(0, 0, 0, c.intensity)});
    uvs.insert(uvs.end(), {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}});
    // For base 4 the two triangles are 4, 6, 5 and 6, 7, 5, sharing the edge from 5 to 6.
    triangles.insert(triangles.end(), {base, base + 2, base + 1, base + 2, base + 3, base + 1});
  }
  mesh_->Clear();
  mesh_->SetVertices(std::move(vertices));
  mesh_->SetNormals(std::move(normals));
  mesh_->SetColors(std::move(colors));
  mesh_->SetUV(std::move(uvs));
  mesh_->SetTriangles(std::move(triangles));
  mesh_->RecalculateBounds();
}

namespace {
// Far beyond any game's marks, far below the count's overflow.
constexpr int kMaxMarkCount = 1000000000;
}  // namespace

void Skidmarks::Describe(TypeBuilder<Skidmarks>& b) {
  using S = Skidmarks;
  b.Field("maxMarks", &S::maxMarks);
  b.Field("markWidth", &S::markWidth);
  b.Field("groundOffset", &S::groundOffset);
  b.Field("minDistance", &S::minDistance);
  b.Field("indexShift", &S::indexShift);
  // Written from outside, the count of marks laid must be one the ring can be indexed and counted on with.
  b.Property(
      "numMarks", [](S& s) { return s.numMarks; },
      [](S& s, int count) -> std::optional<std::string> {
        // A negative count would give At a negative remainder, and so a slot outside the vector.
        // Such a value is refused with a message and numMarks stays as it was.
        if (count < 0 || count > kMaxMarkCount)
          return std::to_string(count) + " is not a mark count in 0.." + std::to_string(kMaxMarkCount);
        s.numMarks = count;
        return std::nullopt;
      });
  b.Field("skidmarks", &S::skidmarks);
  b.Field("updated", &S::updated);
  b.Field("skidmake", &S::skidmake);
  b.Op("AddSkidMark", &S::AddSkidMark);
}

HS_REGISTER(Skidmarks);

}  // namespace hs::game
