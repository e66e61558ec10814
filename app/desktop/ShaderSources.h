#pragma once
#include <string>

namespace hs {

// The GLSL (330 core) of the renderer's programs.
class ShaderSources {
 public:
  static constexpr int kMaxLights = 8;

  static std::string MeshVertex();
  static std::string MeshFragment();
  // A triangle that covers the viewport, for the sky, copies and image effects.
  static std::string FullScreenVertex();
  static std::string SkyFragment();
  // The sky drawn on a dome mesh (the sky object's own dome).
  static std::string DomeVertex();
  static std::string DomeFragment();
  static std::string CopyFragment();
  static std::string FogFragment();
};

}  // namespace hs
