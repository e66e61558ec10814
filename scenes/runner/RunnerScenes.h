#pragma once

namespace hs {

// Registers the runner's own test scene with the scene manager.
void RegisterRunnerScenes();

}  // namespace hs
