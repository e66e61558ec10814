#pragma once
#include <string>

namespace hs {

// `--scene NAME --seconds S | --frames N [--bench]`: loads a scene and runs it headless at
// 60 frames a second, then prints one summary line (and with bench the frame-time figures).
class SceneRunner {
 public:
  static constexpr float kFrameDelta = 1.f / 60.f;

  struct Options {
    std::string scene;
    long long frames = 0;
    bool bench = false;
  };
  // The exit status: 0, or 2 when the scene does not exist.
  static int Run(const Options& options);
};

}  // namespace hs
