#pragma once
#include <functional>
#include <string>

namespace hs {

class DesktopRenderer;

// How the desktop game runs. The caller has opened the data directory and the preference store
// (the same session a headless run uses) and registered the scenes.
struct DesktopOptions {
  std::string startScene = "SceneController";
  // Not empty: draw offscreen at width x height, write this PNG after the last frame, exit.
  std::string screenshotPath;
  // Frames to run: with a screenshot at a fixed 60 frames a second (default 3), otherwise at the
  // wall clock until the window closes (-1) or this many have run.
  long long frames = -1;
  // Run this scenario first (its frames are drawn too), then go on from where it left the game.
  std::string scenarioPath;
  // Whether the scenario's own frames are drawn; without, only the frames after it are (faster
  // for screenshots of the moment a scenario leads to).
  bool drawScenarioFrames = true;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  // Not empty: the quality level ("low", "medium", "high", "auto") for this run, over the stored one.
  std::string quality;
  // Above 0: the render scale for this run (0.5 to 1), over the stored one.
  float renderScale = 0;
  // Print frames per second, frame-time percentiles, the render scale and the renderer's share
  // at the end.
  bool bench = false;
  // With a screenshot: called after the last frame, in place of writing the PNG, to look at the
  // renderer (tests); its result is the exit status unless the scenario failed.
  std::function<int(DesktopRenderer&)> inspect;
};

// The desktop face of the game: window, renderer, interface, sound and input around the
// engine's frame. Returns the exit status: 0; 1 when there is no display or GL context or the
// screenshot cannot be written; 2 for an unknown scene; a failed scenario's own status.
int RunDesktop(const DesktopOptions& options);

}  // namespace hs
