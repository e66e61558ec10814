#pragma once
#include <memory>
#include <string>

#include "app/desktop/GlApi.h"
#include "platform/math/Matrix4x4.h"

namespace hs {

class Camera;
class GlProgram;
class LightSet;
class MeshPass;

// The sun's (or the moon's: whichever directional light lights the scene) shadow on the
// world: a depth map seen from the light over a square of the city around and ahead of the
// camera, which the mesh programs compare against. Cheap on a software rasteriser: one
// depth-only pass into a small map and one filtered lookup per lit pixel. The square moves in
// whole texels, so shadow edges do not crawl as the camera moves.
class ShadowPass {
 public:
  ShadowPass();
  ~ShadowPass();
  bool Init(std::string* error);
  // The map's side in texels (a power of two); 0 draws no shadows.
  void SetMapSize(int size);

  // Draws the map for `camera` and hands it to `meshes` for the camera's draws; with no light
  // above the horizon the meshes draw without shadows. Keeps the bound target and viewport.
  void Render(const Camera& camera, const LightSet& lights, MeshPass& meshes);

 private:
  Matrix4x4 LightViewProjection(const Camera& camera, const LightSet& lights) const;
  void Allocate();

  std::unique_ptr<GlProgram> program_;
  GLuint framebuffer_ = 0;
  GLuint depth_ = 0;
  int size_ = 1024;
  int allocated_ = 0;
};

}  // namespace hs
