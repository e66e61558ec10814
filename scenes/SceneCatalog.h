#pragma once

namespace scenes {

// Registers the game's three scenes with the scene manager in their build order:
// "SceneController" = 0, "Main_Scene" = 1, "Free_Ride_Scene" = 2.
void RegisterGameScenes();

// The game's scenes first, then the small scenes of the runner's tests and of the high-score demo.
void RegisterAllScenes();

}  // namespace scenes
