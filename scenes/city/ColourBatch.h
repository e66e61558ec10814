#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace hs {
class GameObject;
class Material;
class Mesh;
class Transform;
}  // namespace hs

namespace scenes {

// Flat-shaded shapes of many colours gathered into one mesh, the colour carried per vertex, so
// that a whole block of detailed buildings or a park's trees cost one draw with one white
// material. Drawing only: colliders stay with the simple boxes (see MeshBatch).
class ColourBatch {
 public:
  // An axis-aligned box; `bottom` false leaves out the face nobody sees from above the ground.
  void AddBox(const hs::Vector3& center, const hs::Vector3& size, hs::Color color, bool bottom = false);
  // A rectangle facing `normal`, spanning `center` ± halfU ± halfV.
  void AddQuad(const hs::Vector3& center, const hs::Vector3& halfU, const hs::Vector3& halfV, const hs::Vector3& normal,
               hs::Color color);
  // A roof ridge over the rectangle x0..x1, z0..z1 at height `base`, rising by `rise`; the ridge
  // runs along X when `alongX`, and the gable ends get `gableColour`.
  void AddGable(float x0, float z0, float x1, float z1, float base, float rise, bool alongX, hs::Color roofColour,
                hs::Color gableColour);
  // A pointed cone of `sides` faces with its base disc, standing on `base`.
  void AddCone(const hs::Vector3& base, float radius, float height, int sides, hs::Color color);
  // A rounded crown: two cones base to base around `center`, half its height above and below.
  void AddSpindle(const hs::Vector3& center, float radius, float height, int sides, hs::Color color);

  bool empty() const { return triangles_.empty(); }
  int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }

  std::shared_ptr<hs::Mesh> BuildMesh(const std::string& name) const;
  // An object at the origin drawing the shapes with `material` (white, unless it tints them all).
  hs::GameObject* BuildObject(hs::Transform* parent, const std::string& name,
                              const std::shared_ptr<hs::Material>& material) const;

 private:
  // A flat triangle turned so that its front faces away from `inside`.
  void AddTriangle(hs::Vector3 a, hs::Vector3 b, hs::Vector3 c, const hs::Vector3& inside, hs::Color color);

  std::vector<hs::Vector3> vertices_, normals_;
  std::vector<hs::Color> colours_;
  std::vector<int> triangles_;
};

}  // namespace scenes
