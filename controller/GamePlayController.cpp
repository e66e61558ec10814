/*
 * Watches for two presses of the Escape key and swaps the play interface for the pause menu and
 * back. The first press makes Update start quitingTimer, which looks for the second one while its
 * window lasts and then opens the menu. OpenPauseMenu stops the game time and notes which control
 * set it hid; Resume uses that note to undo the change. RePlay and Quit leave the session instead.
 */
#include "controller/GamePlayController.h"

#include "audio/AudioManager.h"
#include "platform/input/Input.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/services/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace hs::game {

namespace {
void Show(const Ref<GameObject>& object, bool shown) { object->SetActive(shown); }
}  // namespace

void GamePlayController::Start() {
  aManager = FindObjectOfType<AudioManager>();
  // The panel's scene colour has to be read before the menu is first opened, because OpenPauseMenu
  // overwrites it and Resume puts this copy back.
  deactiveColor = menuPanel->GetComponent<Image>()->color();
  // Alpha 255 is kept as given and drawn fully opaque.
  activeColor = Color(deactiveColor.r, deactiveColor.g, deactiveColor.b, 255.0f);
}

void GamePlayController::Update() {
  // While a window is running, presses belong to quitingTimer; without the flag each press would
  // start another routine.
  if (!Input::GetKeyDown(KeyCode::Escape) || clickedBefore) return;
  clickedBefore = true;
  StartRoutine(quitingTimer());
}

Routine GamePlayController::quitingTimer() {
  // Skips the frame of the first press, in which the key still reads as pressed and would count as
  // the second press too.
  co_await NextFrame{};
  // Counted in scaled time: the window stands still while the pause menu holds the game.
  for (float counter = 0; counter < kBackWindowSeconds; co_await NextFrame{}) {
    // Frames of 0.02 s give about 150 chances to catch the second press before the counter reaches
    // 3.
    counter += Time::deltaTime();
    if (Input::GetKeyDown(KeyCode::Escape)) OpenPauseMenu();
  }
  // The window has run out, so the next press counts as a first one again.
  clickedBefore = false;
}

void GamePlayController::OpenPauseMenu() {
  Show(playButton->gameObject(), false);
  Show(minimap, false);
  Show(settingButton, false);
  Show(timerText, false);
  Show(rideOnButton, false);
  Show(defaulInfoPanel, false);
  // Has to be tested before the controls are hidden. A pause on the bike stores false here, and
  // Resume then shows bikeController; otherwise it shows the stick.
  if (bikeController->activeInHierarchy()) {
    isMobileControllActive = false;
    Show(bikeController, false);
  } else {
    Show(mobileSingleStickControl, false);
    isMobileControllActive = true;
  }
  Show(dummyCamera, true);
  Show(menuPanel, true);
  SetMenuPanelColor(activeColor);
  MenuEnableSound();
  Show(subMenuPanel, true);
  // With the time scale at 0 the frame time is 0 as well, so whatever advances by it stands still
  // until Resume or RePlay sets the scale to 1.
  Time::SetTimeScale(0);
}

void GamePlayController::SetMenuPanelColor(const Color& color) { menuPanel->GetComponent<Image>()->SetColor(color); }

void GamePlayController::Resume() {
  Show(dummyCamera, false);
  SetMenuPanelColor(deactiveColor);
  Show(menuPanel, false);
  Show(minimap, true);
  Show(settingButton, true);
  Show(timerText, true);
  Show(isMobileControllActive ? mobileSingleStickControl : bikeController, true);
  Show(playButton->gameObject(), false);
  Show(subMenuPanel, false);
  Show(defaulInfoPanel, true);
  Show(rideOnButton, true);
  MenuDisableSound();
  Time::SetTimeScale(1);
}

void GamePlayController::RePlay() {
  // The reloaded scene's start menu does not restart the game time, and play needs it running.
  Time::SetTimeScale(1);
  // Loads the active scene again by its own index, so the same code serves every city scene.
  SceneManager::LoadSceneAsync(SceneManager::GetActiveScene()->buildIndex());
}

void GamePlayController::Quit() { Device::Quit(); }

void GamePlayController::MenuEnableSound() {
  // The old track is stopped first so that the two do not play over each other.
  aManager->StopSound("bgMusic");
  aManager->PlaySound("menuBackgroundSound");
}

void GamePlayController::MenuDisableSound() {
  aManager->StopSound("menuBackgroundSound");
  aManager->PlaySound("bgMusic");
}

void GamePlayController::Describe(TypeBuilder<GamePlayController>& b) {
  using G = GamePlayController;
  b.Field("playButton", &G::playButton);
  b.Field("subMenuPanel", &G::subMenuPanel);
  b.Field("menuPanel", &G::menuPanel);
  b.Field("dummyCamera", &G::dummyCamera);
  b.Field("minimap", &G::minimap);
  b.Field("mobileSingleStickControl", &G::mobileSingleStickControl);
  b.Field("bikeController", &G::bikeController);
  b.Field("rideOnButton", &G::rideOnButton);
  b.Field("settingButton", &G::settingButton);
  b.Field("timerText", &G::timerText);
  b.Field("defaulInfoPanel", &G::defaulInfoPanel);
  b.Field("activeColor", &G::activeColor);
  b.Field("deactiveColor", &G::deactiveColor);
  b.Field("aManager", &G::aManager);
  b.Field("isMobileControllActive", &G::isMobileControllActive);
  b.Field("clickedBefore", &G::clickedBefore);
  b.Op("Resume", &G::Resume);
  b.Op("RePlay", &G::RePlay);
  b.Op("Quit", &G::Quit);
  b.Op("MenuEnableSound", &G::MenuEnableSound);
  b.Op("MenuDisableSound", &G::MenuDisableSound);
}

HS_REGISTER(GamePlayController);

}  // namespace hs::game
