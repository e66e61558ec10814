#pragma once
#include "app/desktop/GlApi.h"

namespace hs {

class GlTarget;
class RenderTexture;
class Texture;

// The GPU side of textures. A RenderTexture gets a framebuffer, re-made when its size
// changes; any other texture is painted once from its procedural pattern (the game ships no
// image files) and again when its version changes.
class GlTextures {
 public:
  GlTarget& TargetFor(const RenderTexture& texture);
  // The texture to sample for `texture` (a render target's colour).
  GLuint TextureFor(const Texture& texture);
};

}  // namespace hs
