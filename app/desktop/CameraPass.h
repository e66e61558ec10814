#pragma once
#include "platform/render/Rect.h"

namespace hs {

class Camera;
class EffectPass;
class GlTarget;
class GlTextures;
class LightSet;
class MeshPass;
class ShadowPass;
class SkyPass;

// Draws one camera: into its target texture or the screen, within its rect, cleared as its
// clear mode says, the sun's shadow map (screen cameras), opaque surfaces, the sky where they
// left the view empty, transparent surfaces, then its image effects.
class CameraPass {
 public:
  CameraPass(MeshPass& meshes, ShadowPass& shadows, SkyPass& sky, EffectPass& effects, GlTextures& textures,
             LightSet& lights);

  // A screen camera draws into `screen` at `scale` of its pixel rect (the 3D view's render
  // scale); a camera with a target texture draws into it at its own size.
  void Render(Camera& camera, GlTarget& screen, float scale = 1);

 private:
  enum class Fog { None, Folded };
  void Draw(Camera& camera, GlTarget& target, Rect viewport, Fog fog);

  MeshPass& meshes_;
  ShadowPass& shadows_;
  SkyPass& sky_;
  EffectPass& effects_;
  GlTextures& textures_;
  LightSet& lights_;
};

}  // namespace hs
