#pragma once
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Routine.h"

namespace hs::game {

class ComponentsController;

// The game controller's mission pause, the one sequence behind every ending and every cool-down:
// bodies frozen, black fade-in, the world told to reset, the outcome panel prepared, fade-out
// with the player put back in a fit state. Also the wanted stars and the status lines. Its
// routines run on the controller.
class MissionPause {
 public:
  explicit MissionPause(ComponentsController& controller) : c_(controller) {}

  void PauseGame();
  // The second half of the pause: fade out, reset the world, release the player.
  void RestartMission();
  // Lights the star of a wanted level (1 to 3); other levels light none.
  void ShowStar(int wantedLevel);
  void ResetStar();

  Routine StatusPrint(std::string str);
  Routine TraficCounterStatusPrint(int counter);

 private:
  Routine MissionPauseEffectFadeIn();
  Routine MissionPauseEffectFadeOut();
  Routine Fade();
  void EndCoolDown();
  void EndMission();

  ComponentsController& c_;
};

}  // namespace hs::game
