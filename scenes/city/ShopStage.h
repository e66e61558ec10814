#pragma once
#include <memory>
#include <string>

#include "platform/math/Vector3.h"

namespace hs {
class GameObject;
class Material;
class MeshRenderer;
class RenderTexture;
class Scene;
}  // namespace hs

namespace scenes {

// A shop's display: a bike model (tagged "ModelBike") turning on a stand under a spot light,
// far outside the city on a layer of its own, filmed by a camera into a texture that the
// shop's page shows. The whole stage is one object, so showing it starts its camera too.
class ShopStage {
 public:
  static constexpr int kStageLayer = 21;

  struct Result {
    hs::GameObject* root = nullptr;
    hs::MeshRenderer* body = nullptr;  // the model's painted body: one renderer
    std::shared_ptr<hs::RenderTexture> view;
  };
  static Result Build(hs::Scene& scene, const std::string& name, const hs::Vector3& place,
                      const std::shared_ptr<hs::Material>& paint);
};

}  // namespace scenes
