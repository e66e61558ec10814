#pragma once

#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Button;
}  // namespace hs

namespace hs::game {

// The mode-selection scene's buttons and the double back-press: a second press within 3 s
// ends the program in the selection scene and returns to it from any other scene.
class SceneController : public Behaviour {
  HS_COMPONENT(SceneController)

 public:
  static inline const std::string kSelectionScene = "SceneController";
  static inline const std::string kMissionScene = "Main_Scene";
  static inline const std::string kFreeRideScene = "Free_Ride_Scene";
  static constexpr float kBackWindowSeconds = 3.0f;

  Ref<Button> buttonMissionMode;
  Ref<Button> buttonFreeRide;
  bool clickedBefore = false;

  void Update() override;

  void LoadScene(bool missionMode);
  void ShowLeaderboard();
  // Opens the achievements screen of the game-services client.
  void ShowAchievements();

  static void Describe(TypeBuilder<SceneController>& b);

 private:
  void Quit();
  void Back();
  Routine quitingTimer();
};

}  // namespace hs::game
