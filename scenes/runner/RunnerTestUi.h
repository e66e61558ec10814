#pragma once

namespace hs {

class RunnerProbe;
class Scene;

// The on-screen part of "RunnerTest" on a 1280 x 720 canvas: a menu panel with a Play button
// (centre of the screen) that the probe counts, a locked button, a button on an inactive panel,
// a status text and the "Ride" virtual button (bottom left, around pixel 240, 110).
class RunnerTestUi {
 public:
  static void Build(Scene& scene, RunnerProbe& probe);
};

}  // namespace hs
