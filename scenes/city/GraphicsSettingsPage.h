#pragma once

namespace hs {
class GameObject;
class Transform;
}  // namespace hs

namespace scenes {

// The graphics page of the settings panel: the quality level (low, medium, high, auto), the 3D
// view's render scale in steps of 10 % (not on auto, which picks its own), a frame-rate
// counter, full screen and vsync. Every choice applies at once and is stored with the other
// settings. The page opens from a "GRAPHICS" button on the settings panel, in its place, and
// "BACK" brings the settings panel back.
class GraphicsSettingsPage {
 public:
  // Builds the page on `canvas` (hidden) and its button on `settingsPanel`; returns the page.
  static hs::GameObject* Build(hs::Transform* canvas, hs::Transform* settingsPanel);
};

}  // namespace scenes
