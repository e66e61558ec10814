#pragma once

namespace hs {

class Scene;

// "DesktopTest": a small scene that shows every kind of thing the desktop renderer draws, in
// colours the screenshot check looks for: sky above a green ground, a red cube in the middle,
// lit, mirrored and transparent shapes, a point light, a top-down camera drawing into a
// texture through a blue-only image effect, shown in the bottom-right corner, and an interface with a magenta panel,
// text, a button, a radial meter and an on-screen stick.
class DesktopTestScene {
 public:
  static constexpr const char* kName = "DesktopTest";
  static void Build(Scene& scene);
};

}  // namespace hs
