#pragma once

// Game code lives in hs::game, inside the engine's namespace, so it sees the engine's names
// unqualified; code outside calls it game::.
namespace hs::game {}
namespace game = hs::game;
