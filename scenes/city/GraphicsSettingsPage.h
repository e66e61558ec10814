#pragma once

namespace hs {
class Transform;
}  // namespace hs

namespace scenes {

// The graphics page of the settings panel: the quality level (low, medium, high, auto), the 3D
// view's render scale in steps of 10 % (not on auto, which picks its own), a frame-rate
// counter, full screen and vsync. Every choice applies at once and is stored with the other
// settings.
class GraphicsSettingsPage {
 public:
  // Fills `page`, a page of the settings panel.
  static void Build(hs::Transform* page);
};

}  // namespace scenes
