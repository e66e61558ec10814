#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/GlApi.h"
#include "app/desktop/MeshPass.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace hs {

class FullScreenTriangle;
class GlProgram;
class LightSet;
class Material;
class ShaderParameters;

// The sky behind everything: a full-screen sky for cameras that clear to the sky box, and the
// sky object's own dome meshes. Both use one sky model: our gradient until the sky controller
// publishes its scattering parameters, then those parameters.
class SkyPass {
 public:
  explicit SkyPass(const FullScreenTriangle& triangle);
  ~SkyPass();
  bool Init(std::string* error);

  // Expects the target bound; leaves depth writes as they were.
  void DrawBackground(const Matrix4x4& viewProjection, Vector3 cameraPosition, const LightSet& lights);
  void DrawDomes(const std::vector<MeshPass::SkyItem>& domes, const Matrix4x4& viewProjection,
                 Vector3 cameraPosition, const LightSet& lights);
  // Sets the sky-model uniforms of a program that includes the sky (the fog effect's too).
  static void SetSkyUniforms(GlProgram& program, const ShaderParameters& parameters, const Material* material,
                             const LightSet& lights);

 private:
  const FullScreenTriangle& triangle_;
  std::unique_ptr<GlProgram> background_;
  std::unique_ptr<GlProgram> dome_;
  std::unique_ptr<ShaderParameters> backgroundParameters_;
  std::unique_ptr<ShaderParameters> domeParameters_;
  GLuint instanceBuffer_ = 0;
};

}  // namespace hs
