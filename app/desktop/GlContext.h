#pragma once

namespace hs {

// Whether the GL context exists. GPU objects hang off engine resources (meshes, textures)
// that may outlive the window, so their destructors ask before calling into GL.
class GlContext {
 public:
  static bool alive();
  // Making it alive reads which dialect of GLSL the current context speaks.
  static void SetAlive(bool alive);
  // Whether the context is OpenGL ES (a phone's or a browser's): programs are built as GLSL ES 3.00.
  static bool es();
  // For building programs in one dialect or the other without a renderer (tests).
  static void SetEs(bool es);
};

}  // namespace hs
