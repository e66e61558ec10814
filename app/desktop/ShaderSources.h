#pragma once
#include <string>

namespace hs {

// The GLSL (330 core) of the renderer's programs.
class ShaderSources {
 public:
  // Local lights per pixel: those of the pixel's ground cell (see LightCells).
  static constexpr int kLightsPerPixel = 4;

  // With `shadows` the sun's shadow map is read (SHADOWS): the vertex stage passes each point's
  // place in the map on.
  static std::string MeshVertex(bool shadows);
  // The local-light counts programs are built for: none (daylight) or a cell's worth.
  static constexpr int kLightTiers[] = {0, kLightsPerPixel};

  // Fog modes: none, the render settings' linear, exponential and squared fog, the sky's fog.
  static constexpr int kFogModes = 5;
  static constexpr int kSkyFogMode = 4;
  static std::string MeshFragment(int fogMode, bool textured, int lights, bool shadows);
  // Depth from the sun into the shadow map.
  static std::string ShadowVertex();
  static std::string ShadowFragment();
  // A triangle that covers the viewport, for copies.
  static std::string FullScreenVertex();
  static std::string CopyFragment();
  // The sky on a dome mesh: the gradient, or with `scattering` the sky controller's model,
  // with `clouds` under its cloud layer.
  static std::string SkyVertex(bool scattering, bool clouds);
  static std::string SkyFragment(bool scattering, bool clouds);
  // The fog effect on a grid over the viewport.
  static std::string FogVertex(bool scattering);
  static std::string FogFragment();
};

}  // namespace hs
