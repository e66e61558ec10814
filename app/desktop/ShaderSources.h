#pragma once
#include <string>

namespace hs {

// The GLSL of the renderer's programs: 330 core, or GLSL ES 3.00 when the current context is an
// ES one (GlContext::es).
class ShaderSources {
 public:
  // Local lights per pixel: those of the pixel's ground cell (see LightCells).
  static constexpr int kLightsPerPixel = 4;

  // With `shadows` the sun's shadow map is read (SHADOWS): the vertex stage passes each point's
  // place in the map on. With `vertexLighting` the sun and the ambient light are worked out per
  // vertex (VERTEX_LIGHTING), the cheaper shading.
  static std::string MeshVertex(bool shadows, bool vertexLighting);
  // The local-light counts programs are built for: none (daylight) or a cell's worth.
  static constexpr int kLightTiers[] = {0, kLightsPerPixel};

  // Fog modes: none, the render settings' linear, exponential and squared fog, the sky's fog.
  static constexpr int kFogModes = 5;
  static constexpr int kSkyFogMode = 4;
  static std::string MeshFragment(int fogMode, bool textured, int lights, bool shadows, bool vertexLighting);
  // Depth from the sun into the shadow map.
  static std::string ShadowVertex();
  static std::string ShadowFragment();
  // A triangle that covers the viewport, for copies.
  static std::string FullScreenVertex();
  static std::string CopyFragment();
  // The scaled-down 3D view up to the window's size, keeping edges crisp.
  static std::string UpscaleFragment();
  // The sky on a dome mesh: the gradient, or with `scattering` the sky controller's model,
  // with `clouds` under its cloud layer.
  static std::string SkyVertex(bool scattering, bool clouds);
  static std::string SkyFragment(bool scattering, bool clouds);
  // The same sky drawn into the faces of the sky texture: without the stars, alpha the part of
  // them the clouds let through.
  static std::string SkyTextureVertex(bool scattering, bool clouds);
  static std::string SkyTextureFragment(bool scattering, bool clouds);
  // The sky read from that texture along each direction, with `stars` (at night) the stars
  // added per pixel.
  static std::string SkyFromTextureVertex(bool scattering);
  static std::string SkyFromTextureFragment(bool scattering, bool stars);
  // The fog effect on a grid over the viewport.
  static std::string FogVertex(bool scattering);
  static std::string FogFragment();
};

}  // namespace hs
