#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"

namespace hs {
class GameObject;
class Material;
class Mesh;
class Transform;
}  // namespace hs

namespace scenes {

// Boxes gathered into one mesh and one object, so that a block's static geometry costs one
// draw and one object. Each box also becomes a box collider on the object, unless the batch is
// only for show.
class MeshBatch {
 public:
  struct Box {
    hs::Vector3 center;
    hs::Vector3 size;
  };

  void AddBox(const hs::Vector3& center, const hs::Vector3& size) { boxes_.push_back({center, size}); }
  bool empty() const { return boxes_.empty(); }
  const std::vector<Box>& boxes() const { return boxes_; }

  std::shared_ptr<hs::Mesh> BuildMesh(const std::string& name) const;
  // An object at the origin drawing the boxes with `material`, with a box collider per box when
  // `solid`.
  hs::GameObject* BuildObject(hs::Transform* parent, const std::string& name,
                              const std::shared_ptr<hs::Material>& material, bool solid) const;

 private:
  std::vector<Box> boxes_;
};

}  // namespace scenes
