#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/GlApi.h"
#include "app/desktop/MeshPass.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace hs {

class GlMesh;
class GlProgram;
class LightSet;
class Material;
class ShaderParameters;

// The sky behind everything: for cameras that clear to the sky box a sphere around the camera,
// and the sky object's own dome meshes. Both use one sky model: our gradient until the sky
// controller publishes its scattering parameters, then those parameters, under a cloud layer
// when the sky material is a cloud sky. The smooth part of the sky and the milky way are worked
// out per vertex, the sun and moon disks, the stars and the clouds per pixel, which keeps a
// software rasteriser's frame affordable.
class SkyPass {
 public:
  // A program of the sky model with its parameter feed, one per variant.
  struct Variant {
    std::unique_ptr<GlProgram> program;
    std::unique_ptr<ShaderParameters> parameters;
  };

  SkyPass();
  ~SkyPass();
  bool Init(std::string* error);

  // Expect the target bound, with the opaque surfaces' depth in it.
  void DrawBackground(const Matrix4x4& viewProjection, Vector3 cameraPosition, const LightSet& lights);
  void DrawDomes(const std::vector<MeshPass::SkyItem>& domes, const Matrix4x4& viewProjection, Vector3 cameraPosition,
                 const LightSet& lights);

  // Whether the sky controller's parameters are published (the scattering variant applies).
  static bool Scattering();
  // Whether a sky material asks for the cloud layer (its shader is a cloud sky).
  static bool Clouds(const Material* material);
  // Uses `variant` and sets its sky-model uniforms (the fog effect's programs too).
  static void Apply(Variant& variant, const Material* material, const LightSet& lights);

 private:
  void Draw(const GlMesh& mesh, const InstanceData& instance);

  // Our gradient, the scattering sky, the scattering sky under clouds.
  Variant variants_[3];
  std::unique_ptr<GlMesh> sphere_;
  GLuint instanceBuffer_ = 0;
};

}  // namespace hs
