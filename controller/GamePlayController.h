/*
 * Holds the scene references and the little state that pausing and resuming share. The code calls
 * through the references without testing them, so the scene has to set each one.
 */
#pragma once

#include "base/GameNamespace.h"
#include "platform/math/Color.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Button;
}  // namespace hs

namespace hs::game {

class AudioManager;

// In a city scene: the double back-press that opens the pause menu, and the pause menu's
// resume, replay and quit.
class GamePlayController : public Behaviour {
  HS_COMPONENT(GamePlayController)

 public:
  // In scaled seconds, counted from the frame after the first press.
  static constexpr float kBackWindowSeconds = 3.0f;

  Ref<Button> playButton;
  Ref<GameObject> subMenuPanel;
  Ref<GameObject> menuPanel;
  Ref<GameObject> dummyCamera;
  Ref<GameObject> minimap;
  Ref<GameObject> mobileSingleStickControl;
  Ref<GameObject> bikeController;
  Ref<GameObject> rideOnButton;
  Ref<GameObject> settingButton;
  Ref<GameObject> timerText;
  Ref<GameObject> defaulInfoPanel;
  // The menu panel's colour while paused: the scene colour's red, green and blue with full alpha.
  Color activeColor;
  Color deactiveColor;
  Ref<AudioManager> aManager;
  // Tells Resume which controls to bring back: the stick if true, the bike's if false.
  bool isMobileControllActive = true;
  // True while the window for the second press is running.
  bool clickedBefore = false;

  void Start() override;
  void Update() override;

  void Resume();
  void RePlay();
  void Quit();
  void MenuEnableSound();
  void MenuDisableSound();

  static void Describe(TypeBuilder<GamePlayController>& b);

 private:
  Routine quitingTimer();
  void OpenPauseMenu();
  void SetMenuPanelColor(const Color& color);
};

}  // namespace hs::game
