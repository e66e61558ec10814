#pragma once

namespace hs {}

// Game code lives in namespace game and sees the engine's names unqualified.
namespace game {
using namespace hs;
}  // namespace game
