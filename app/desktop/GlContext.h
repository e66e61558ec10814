#pragma once

namespace hs {

// Whether the GL context exists. GPU objects hang off engine resources (meshes, textures)
// that may outlive the window, so their destructors ask before calling into GL.
class GlContext {
 public:
  static bool alive();
  static void SetAlive(bool alive);
};

}  // namespace hs
