#pragma once

namespace hs {
class Scene;
}  // namespace hs

namespace scenes {

// Builds "SceneController", the mode-selection scene: the mission and free-ride buttons, the
// leaderboard button and the double back-press (SceneController), the player's profile panel,
// the sound manager with its settings panel and menu music, the menu scenery with "Motorbike1",
// and the loading overlay (LoadingController) over everything for the first seconds.
class SelectionSceneBuilder {
 public:
  static constexpr const char* kName = "SceneController";
  static void Build(hs::Scene& scene);
};

}  // namespace scenes
