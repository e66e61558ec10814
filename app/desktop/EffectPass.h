#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/GlApi.h"
#include "app/desktop/MeshPass.h"
#include "app/desktop/SkyPass.h"
#include "platform/render/Graphics.h"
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

// The image-effect hook: a camera's OnRenderImage components run (Camera::RunImageEffects) on
// the picture it is about to draw into `source`, and the full-screen draws they ask for
// (Graphics::Blit) are carried out here in order once it has. A material whose shader is a fog
// shader draws the sky's fog from the camera's depth; any other draw is a copy tinted by the
// material's colour. When the effects come down to that one fog draw, the fog is folded into
// the surfaces' own shading instead: the camera draws straight into its target, and no
// full-screen pass reads the picture back.
class EffectPass {
 public:
  EffectPass(const FullScreenTriangle& triangle, GlTextures& textures);
  ~EffectPass();
  bool Init(std::string* error);

  // Runs the effects and keeps the draws they ask for.
  void Prepare(Camera& camera, const std::shared_ptr<RenderTexture>& source);
  // Whether the prepared draws are one fog draw from the camera's picture to its target, with
  // no render-settings fog to keep apart from it.
  bool CanFoldFog(const Camera& camera) const;
  // Draws the fog colours across the view for the surfaces to read and drops the fog draw.
  MeshPass::SkyFog FoldFog(const Camera& camera, Rect viewport, const LightSet& lights);
  // Carries out the prepared draws on what the camera drew; `own` is the camera's real target
  // and `viewport` its part of it, in pixels.
  void Run(const Camera& camera, GlTarget& own, Rect viewport, const LightSet& lights);
  void Copy(GLuint texture, Rect viewport);

 private:
  void Execute(const BlitCommand& command, const Camera& camera, GlTarget& own, Rect viewport, GLuint depth,
               const LightSet& lights);
  void Fog(const BlitCommand& command, const Camera& camera, GLuint source, GLuint depth, const LightSet& lights);

  const FullScreenTriangle& triangle_;
  GlTextures& textures_;
  std::unique_ptr<FullScreenGrid> grid_;
  std::unique_ptr<GlTarget> fogColors_;
  std::shared_ptr<RenderTexture> source_;
  std::vector<BlitCommand> commands_;
  int ran_ = 0;
  std::unique_ptr<GlProgram> copy_;
  SkyPass::Variant fog_[2];
};

}  // namespace hs
