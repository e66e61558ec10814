#pragma once
#include <array>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/desktop/GlApi.h"
#include "app/desktop/GlMesh.h"
#include "app/desktop/ShaderSources.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/render/Rect.h"

namespace hs {

class Camera;
class Frustum;
class GlMeshCache;
class GlProgram;
class GlTextures;
class LightSet;
class Material;
class MeshRenderer;

// Draws the mesh renderers one camera sees. Opaque surfaces go into instanced batches of
// (mesh, texture, winding): the whole city is a few dozen draw calls. Transparent surfaces are
// drawn after them, back to front. Surfaces with a sky shader are handed to the sky pass.
class MeshPass {
 public:
  struct SkyItem {
    const GlMesh* mesh;
    InstanceData instance;
    const Material* material;
  };
  // The sky's fog folded into the surfaces' shading: its colour across the view (a small
  // texture stretched over `viewport`, in pixels of the target), the distance at which it is
  // complete and its blend. No texture: no such fog.
  struct SkyFog {
    GLuint colors = 0;
    Rect viewport;
    float distance = 0;
    float blend = 0;
  };
  // What the quality level lets the surfaces cost.
  struct Quality {
    bool lampPools = true;
    bool vertexLighting = false;
    float drawDistance = 0;  // metres; 0: as far as the camera sees
  };
  struct Stats {
    int drawCalls = 0;
    int instances = 0;
    int culled = 0;
  };

  MeshPass(GlMeshCache& meshes, GlTextures& textures);
  ~MeshPass();
  bool Init(std::string* error);

  // `castersOnly`: for the shadow map, only surfaces that stand up from the ground (flat
  // ground, roads and their markings receive shadows but cast none worth drawing).
  void Collect(const Camera& camera, const Frustum& frustum, bool castersOnly = false);
  // The sun's shadow map for the following opaque and transparent draws: the depth texture
  // and the matrix from world space to its texture coordinates and depth. Texture 0: none.
  void SetShadowMap(GLuint depthTexture, const Matrix4x4& shadowMatrix);
  // For the following opaque and transparent draws.
  void SetSkyFog(const SkyFog& fog) { skyFog_ = fog; }
  // For the following collections and draws.
  void SetQuality(const Quality& quality) { quality_ = quality; }
  const Quality& quality() const { return quality_; }
  // Expects the target bound with depth testing on.
  void DrawOpaque(const Matrix4x4& viewProjection, const LightSet& lights, Vector3 cameraPosition);
  // The collected opaque surfaces' depth only, with `program` (the shadow map's).
  void DrawDepth(const Matrix4x4& viewProjection, GlProgram& program);
  void DrawTransparent(const Matrix4x4& viewProjection, const LightSet& lights, Vector3 cameraPosition);
  const std::vector<SkyItem>& skyItems() const { return sky_; }
  const Stats& stats() const { return stats_; }
  void ResetStats() { stats_ = Stats(); }

 private:
  struct BatchKey {
    const GlMesh* mesh;
    GLuint texture;
    bool mirrored;
    bool operator==(const BatchKey&) const = default;
  };
  struct BatchKeyHash {
    size_t operator()(const BatchKey& k) const;
  };
  struct Batch {
    BatchKey key;
    std::vector<InstanceData> instances;
  };
  struct Blended {
    BatchKey key;
    InstanceData instance;
    float distance;
  };
  // One compiled program per fog mode, texturing, light tier and shadowing, built on first use; `pass`
  // is the draw pass whose frame uniforms it last received.
  struct Variant {
    std::unique_ptr<GlProgram> program;
    uint64_t pass = 0;
    bool failed = false;
  };
  // What the programs of one draw pass share.
  struct PassUniforms {
    const Matrix4x4* viewProjection = nullptr;
    const LightSet* lights = nullptr;
    Vector3 eye;
    int lightTier = 0;
    bool shadows = false;
    bool vertexLighting = false;
  };

  void DropIdleBatches();
  // Uploads every collected instance, opaque batches first, for the draws of this camera.
  bool UploadInstances();
  void Add(const MeshRenderer& renderer, const Frustum& frustum, Vector3 cameraPosition, bool castersOnly);
  void BeginPass(const Matrix4x4& viewProjection, const LightSet& lights, Vector3 cameraPosition);
  // Makes the right program current for `textured` surfaces; null when it cannot be built.
  GlProgram* Select(bool textured);
  void SetPassUniforms(GlProgram& program);
  void UploadLights(const LightSet& lights);
  void DrawRun(const BatchKey& key, const InstanceData* first, int count);

  GlMeshCache& meshes_;
  GlTextures& textures_;
  // Fog modes x texturing x light tiers x shadowing x vertex lighting.
  std::array<Variant, ShaderSources::kFogModes * 2 * std::size(ShaderSources::kLightTiers) * 2 * 2> variants_;
  // The local lights and their ground grid as textures, and the light set they were made from.
  GLuint lightData_ = 0;
  GLuint lightCells_ = 0;
  const LightSet* uploadedLights_ = nullptr;
  unsigned uploadedGeneration_ = 0;
  std::vector<float> lightTexels_;
  GLuint shadowTexture_ = 0;
  Matrix4x4 shadowMatrix_;
  SkyFog skyFog_;
  Quality quality_;
  PassUniforms passUniforms_;
  uint64_t pass_ = 0;
  GlProgram* current_ = nullptr;
  GLuint instanceBuffer_ = 0;
  size_t instanceCapacity_ = 0;
  std::vector<Batch> batches_;
  std::unordered_map<BatchKey, size_t, BatchKeyHash> batchIndex_;
  std::vector<Blended> blended_;
  std::vector<SkyItem> sky_;
  std::vector<InstanceData> upload_;
  Stats stats_;
};

}  // namespace hs
