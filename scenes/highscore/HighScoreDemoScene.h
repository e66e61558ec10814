#pragma once

namespace hs {
class Scene;
}  // namespace hs

namespace scenes {

// "HighScoreDemo": the high-score trio in a scene of its own. A points text and a high score
// text, buttons for a point, a restart and the services' achievement and leaderboard screens,
// and the trio's cloud client and points counter.
class HighScoreDemoScene {
 public:
  static constexpr const char* kName = "HighScoreDemo";
  static void Build(hs::Scene& scene);
};

// Adds "HighScoreDemo" to the scene manager unless it is there already.
void RegisterHighScoreDemoScene();

}  // namespace scenes
