#pragma once

namespace hs {
class Scene;
}  // namespace hs

namespace scenes {

// Builds "SceneController", the mode-selection scene: the mission and free-ride buttons, the
// leaderboard button and the double back-press (SceneController), the player's profile panel,
// the sound manager with its settings panel and menu music, the moving menu scenery ("Motorbike1"
// riding an endless road of tiles, the circling menu camera, a police car with a spinning light
// bar, a travelling blimp and the day/night light), and the loading overlay (LoadingController)
// over everything for the first seconds.
class SelectionSceneBuilder {
 public:
  static constexpr const char* kName = "SceneController";
  static void Build(hs::Scene& scene);
};

}  // namespace scenes
