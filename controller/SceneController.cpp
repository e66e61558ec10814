/*
 * Handles the back key and the selection buttons. The first press sets a flag and starts a timed
 * routine; that routine, not the frame update, watches for the second press and picks between
 * quitting and loading the selection scene. The flag keeps a second routine from starting while
 * the window is open.
 */
#include "controller/SceneController.h"

#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/services/cloud/GameServices.h"
#include "platform/services/device/Device.h"
#include "platform/ui/Button.h"

namespace hs::game {

void SceneController::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape) || clickedBefore) return;
  Log::Info("Back Button pressed for the first time");
  clickedBefore = true;
  StartRoutine(quitingTimer());
}

Routine SceneController::quitingTimer() {
  // A key counts as down for the whole frame of its press, so without this wait the first press
  // could be taken for the second.
  co_await NextFrame{};
  for (float counter = 0; counter < kBackWindowSeconds; co_await NextFrame{}) {
    counter += Time::deltaTime();
    if (!Input::GetKeyDown(KeyCode::Escape)) continue;
    Log::Info("Back Button pressed for the second time. EXITING.....");
    if (SceneManager::GetActiveScene()->name() == kSelectionScene) {
      Quit();
    } else {
      Back();
    }
  }
  Log::Info("Timer finished...Back Button was NOT pressed for the second time within: '" +
            std::to_string(static_cast<int>(kBackWindowSeconds)) + "' seconds");
  // Only now can a new first press be accepted.
  clickedBefore = false;
}

void SceneController::Quit() { Device::Quit(); }

void SceneController::Back() { SceneManager::LoadSceneAsync(kSelectionScene); }

void SceneController::LoadScene(bool missionMode) {
  SceneManager::LoadSceneAsync(missionMode ? kMissionScene : kFreeRideScene);
  // The choice can be made only once.
  buttonMissionMode->SetInteractable(false);
  // The load runs in the background, so this scene's buttons would otherwise still take presses
  // until it is done.
  buttonFreeRide->SetInteractable(false);
}

void SceneController::ShowLeaderboard() { GameServices::Active().ShowLeaderboardUI(); }

void SceneController::ShowAchievements() { GameServices::Active().ShowAchievementsUI(); }

void SceneController::Describe(TypeBuilder<SceneController>& b) {
  using S = SceneController;
  b.Field("buttonMissionMode", &S::buttonMissionMode);
  b.Field("buttonFreeRide", &S::buttonFreeRide);
  b.Field("clickedBefore", &S::clickedBefore);
  b.Op("LoadScene", &S::LoadScene);
  b.Op("ShowLeaderboard", &S::ShowLeaderboard);
  b.Op("ShowAchievements", &S::ShowAchievements);
}

HS_REGISTER(SceneController);

}  // namespace hs::game
