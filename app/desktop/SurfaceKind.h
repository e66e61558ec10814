#pragma once
#include <string>

namespace hs {

class Material;

// How the renderer draws a material, from its shader's name: the sky's shaders draw the sky,
// unlit and sprite shaders skip lighting, transparent ones (or a colour with alpha below 1)
// blend after the opaque surfaces; everything else is lit.
enum class Surface { Lit, Unlit, Transparent, TransparentUnlit, Sky };

class SurfaceKind {
 public:
  static Surface Of(const Material* material);
  static Surface OfShaderName(const std::string& shaderName);
};

}  // namespace hs
