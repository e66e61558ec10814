#pragma once
#include <string>
#include <vector>

#include "base/ComponentsControllerEvents.h"
#include "base/GameNamespace.h"
#include "controller/ControllerPanels.h"
#include "controller/MissionPause.h"
#include "controller/NitroDisplay.h"
#include "controller/RideSwitch.h"
#include "controller/SoundRouting.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Image;
class Text;
class Rigidbody;
}  // namespace hs

namespace hs::game {

class AudioManager;

// The hub of a city scene: wires the game together at start, takes it from the start menu into
// play, does the per-frame control work and answers the outcome events. Ride switching, the
// mission pause, the panels, the nitro display and the music are its helpers' (see the members
// below); the fields stay here, where the scene sets them.
class ComponentsController : public Behaviour, public ComponentsControllerEvents {
  HS_COMPONENT(ComponentsController)

 public:
  std::vector<Ref<GameObject>> vehicles;
  Ref<GameObject> player;
  Ref<Transform> playerTranfrom;
  Ref<Transform> skateBoardTranfrom;
  Ref<GameObject> playerParent;
  Ref<GameObject> playerController;
  Ref<GameObject> bike;
  Ref<Rigidbody> rbBike;
  Ref<Rigidbody> rbSkateboard;
  Ref<GameObject> bikeUI;
  Ref<GameObject> skateBoardController;
  Ref<GameObject> bikeController;
  Ref<GameObject> bikeCamera;
  Ref<GameObject> bikePlayer;
  Ref<GameObject> ridePlayer;
  Ref<GameObject> tpsPlayer;
  Ref<GameObject> tpsRider;
  Ref<GameObject> ridePosition;
  Ref<GameObject> minMap;
  Ref<GameObject> minMapForPlayer;
  Ref<GameObject> minMapForVehicle;
  Ref<GameObject> menuCamera;
  Ref<GameObject> playerCamera;
  Ref<GameObject> menuPanel;
  Ref<GameObject> subMenuPanel;
  Ref<GameObject> rightControl;
  Ref<GameObject> leftControl;
  Ref<GameObject> leftNitro;
  Ref<GameObject> rightNitro;
  Ref<GameObject> nitroBar;
  Ref<GameObject> paintShopZone;
  Ref<GameObject> bikeShopZone;
  bool firstTime = true;
  bool ride = false;
  bool skateBoard = false;
  bool reasonOffRoad = false;
  bool reasonPoliceCaught = false;
  bool reasonTimeLimitExcide = false;
  bool fadeInNotExecuited = true;
  bool playerSuccessfullCoolDown = false;
  bool missionFailed = false;
  bool missionCompleted = false;
  Ref<GameObject> water;
  std::vector<Ref<Image>> starIconList;
  Ref<GameObject> reStartPanel;
  Ref<GameObject> rideButton;
  Ref<GameObject> missionButton;
  Ref<GameObject> scorePanel;
  Ref<GameObject> audioPanel;
  Ref<GameObject> deafultInfoPanel;
  Ref<GameObject> settingsButton;
  Ref<GameObject> mobileSingleStickControl;
  Ref<GameObject> miniMapPanel;
  Ref<GameObject> playerIcon;
  Ref<GameObject> bikeIcon;
  Ref<GameObject> bikeLocationIcon;
  Ref<GameObject> tPanelParent;
  Ref<GameObject> bikeShopOpenButton;
  Ref<GameObject> paintShopOpenButton;
  Ref<Image> fadeImage;
  Ref<Image> missionPauseImage;
  Ref<Text> gameStatus;
  Ref<Text> missionStatus;
  Ref<Text> failResaon;
  Ref<Text> nitroValue;
  Vector3 initPositionBike;
  Vector3 psPositionBike;
  Quaternion initRotationBike;
  Vector3 initPositionSkateBoard;
  Quaternion initRotationSkateBoard;
  Vector3 initPositionPlayer;
  Vector3 psPositionPlayer;
  Quaternion initRotationPlayer;
  Ref<AudioManager> aManager;
  bool isRoutineStatusPrintNotRuning = true;
  bool fadeIsNotRuning = true;
  bool resetFadeIsNotRuning = true;
  bool iscrash = false;
  bool crashStarted = false;
  bool isPlayerControlOn = false;
  bool isBikeControlOn = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Buttons of the scene.
  void Play();
  void EnableSettingsPanel();
  void EnableTutorial();
  void CloseReStartPannel();
  void CloseScorePanel();
  void MenuEnableSound();
  void MenuDisableSound();
  // Second half of the mission pause: fade out, reset the world, release the player.
  void RestartMission();
  // On foot, steps on the skateboard where the scene has put it; on it, steps off. Ignored
  // before play, on the bike, in a crash and during a switch.
  void RideSkateBoard();

  // Nitro display refresh: stored count to buttons, text, cloud copy, then OnNitroValueChanged.
  void OnBikeShopDataUpdated();
  void OnNitroUsed(Object* sender, const EventArgs& e);

  // Outcome handlers subscribed at start.
  void OnMissionStarted(Object* source, const EventArgs& e);
  void OnMissionCompleted(Object* source, const EventArgs& e);
  void OnMissionReseted(const std::string& reason, bool offRoadStatus, bool policeCaughtStatus, bool timiLimitStatus);
  void OnSuccessfullCoolDown();
  void OnTrafficCounterIncremented(Object* sender, const EventArgs& e);

  // Restart or score panel after a mission, with the controls in use remembered and hidden.
  void PanelHandler();
  // Brings back the remembered controls after an outcome panel closes.
  void EnableControllerPanels();
  void ResetStar();

  // The helpers that carry each concern of the controller.
  RideSwitch& rides() { return rides_; }
  MissionPause& pause() { return pause_; }
  ControllerPanels& panels() { return panels_; }
  SoundRouting& sounds() { return sounds_; }

  static void Describe(TypeBuilder<ComponentsController>& b);

 private:
  void CheckingFirstTime();
  void UpdateControlLayout();
  void UpdateRideButton();
  bool RideButtonBlocked() const;
  void TryRidePress();
  Routine Crash();

  RideSwitch rides_{*this};
  MissionPause pause_{*this};
  ControllerPanels panels_{*this};
  NitroDisplay nitroDisplay_{*this};
  SoundRouting sounds_{*this};
};

}  // namespace hs::game
