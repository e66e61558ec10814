#pragma once
#include <string>

namespace hs {

class Scene;

// "RunnerTest": a small scene of the scenario runner's own test behaviours and objects, used by
// the runner's scenarios and unit tests.
class RunnerTestScene {
 public:
  static constexpr const char* kName = "RunnerTest";
  static void Build(Scene& scene);
};

}  // namespace hs
