#pragma once

namespace hs {

// Registers every scene of the game with the scene manager, in build order.
void RegisterAllScenes();

}  // namespace hs
