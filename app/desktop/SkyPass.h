#pragma once
#include <cstdint>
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

  // With `textured` the sky is drawn into a small cube texture, one face a frame (the whole sky
  // ten times a second at 60 frames), and each sky pixel reads it; the stars, too fine for it,
  // are added per pixel. Without, every sky pixel works the sky out each frame.
  void SetTextured(bool textured) { textured_ = textured; }
  // Called once a frame, before the cameras draw.
  void BeginFrame() { ++frame_; }

  // Expect the target bound, with the opaque surfaces' depth in it.
  void DrawBackground(const Matrix4x4& viewProjection, Vector3 cameraPosition, const LightSet& lights);
  void DrawDomes(const std::vector<MeshPass::SkyItem>& domes, const Matrix4x4& viewProjection, Vector3 cameraPosition,
                 const LightSet& lights);

  // Whether the sky controller's parameters are published (the scattering variant applies).
  static bool Scattering();
  // Whether a sky material asks for the cloud layer (its shader is a cloud sky).
  static bool Clouds(const Material* material);
  // Whether the stars are out (the sky texture's reader then adds them).
  static bool StarsOut();
  // Uses `variant` and sets its sky-model uniforms (the fog effect's programs too).
  static void Apply(Variant& variant, const Material* material, const LightSet& lights);

 private:
  // One sky material's texture and the face it refreshes next.
  struct Cube {
    const Material* material = nullptr;
    GLuint texture = 0;
    int nextFace = 0;
    bool complete = false;
    uint64_t frame = 0;
  };

  void Draw(const GlMesh& mesh, const InstanceData& instance);
  int VariantFor(const Material* material) const;
  Cube& CubeFor(const Material* material);
  void Refresh(Cube& cube, const LightSet& lights);
  void DrawFace(Cube& cube, int face, const LightSet& lights);

  // Our gradient, the scattering sky, the scattering sky under clouds; then the same three into
  // the sky texture; then the readers of the texture (gradient, scattering, scattering with stars).
  Variant variants_[3];
  Variant intoTexture_[3];
  Variant fromTexture_[3];
  std::vector<Cube> cubes_;
  GLuint cubeFramebuffer_ = 0;
  bool textured_ = false;
  uint64_t frame_ = 0;
  std::unique_ptr<GlMesh> sphere_;
  GLuint instanceBuffer_ = 0;
};

}  // namespace hs
