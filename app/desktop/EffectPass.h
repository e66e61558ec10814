#pragma once
#include <memory>
#include <string>

#include "app/desktop/GlApi.h"
#include "app/desktop/SkyPass.h"
#include "platform/render/Rect.h"

namespace hs {

class Camera;
class FullScreenGrid;
class FullScreenTriangle;
class GlProgram;
class GlTarget;
class GlTextures;
class LightSet;
class RenderTexture;
struct BlitCommand;

// The image-effect hook: after a camera with effects has drawn into `source`, its
// OnRenderImage components run (Camera::RunImageEffects) and the full-screen draws they ask
// for (Graphics::Blit) are carried out here in order. A material whose shader is a fog shader
// draws the sky's fog from the camera's depth; any other draw is a copy tinted by the
// material's colour.
class EffectPass {
 public:
  EffectPass(const FullScreenTriangle& triangle, GlTextures& textures);
  ~EffectPass();
  bool Init(std::string* error);

  // `own` is the camera's real target and `viewport` its part of it, in pixels.
  void Run(Camera& camera, const std::shared_ptr<RenderTexture>& source, GlTarget& own, Rect viewport,
           const LightSet& lights);
  void Copy(GLuint texture, Rect viewport);

 private:
  void Execute(const BlitCommand& command, const Camera& camera, GlTarget& own, Rect viewport, GLuint depth,
               const LightSet& lights);
  void Fog(const BlitCommand& command, const Camera& camera, GLuint source, GLuint depth, const LightSet& lights);

  const FullScreenTriangle& triangle_;
  GlTextures& textures_;
  std::unique_ptr<FullScreenGrid> grid_;
  std::unique_ptr<GlProgram> copy_;
  SkyPass::Variant fog_[2];
};

}  // namespace hs
