#pragma once
#include <memory>
#include <vector>

#include "scenes/city/SettingsPanel.h"

namespace hs {
class Button;
class EventTrigger;
class GameObject;
class Image;
class ProgressBar;
class RenderTexture;
class Scene;
class Sprite;
class Text;
}  // namespace hs

namespace scenes {

// The city's on-screen interface, laid out as the start menu shows it: the menu panel (also the
// pause menu) with its play button and pause page, the settings panel, the tutorial's three
// pages, the restart, score and crash panels, the play interface (information panel, clock,
// status lines, wanted stars, minimap, stick and look area, riding controls, nitro, ride and horn
// buttons, the bike's dashboard, shop buttons and the bike-shop panel, rule bars) and the fade
// overlays; plus the hide bar at "PlayerHideProgressbar/UI ProgressBar". Buttons are bound by
// the scene builder, which owns the behaviours they call.
class CityInterfaceBuilder {
 public:
  // One hand's layout of the on-screen riding controls.
  struct RidingControls {
    hs::EventTrigger* accelerate = nullptr;
    hs::EventTrigger* brake = nullptr;
    hs::EventTrigger* handBrake = nullptr;
    hs::EventTrigger* nitro = nullptr;
    hs::EventTrigger* steerLeft = nullptr;
    hs::EventTrigger* steerRight = nullptr;
  };

  struct Result {
    hs::GameObject* canvas = nullptr;
    // Start and pause menu.
    hs::GameObject* menuPanel = nullptr;
    hs::Button* playButton = nullptr;
    hs::GameObject* subMenuPanel = nullptr;
    hs::Button* resumeButton = nullptr;
    hs::Button* replayButton = nullptr;
    hs::Button* quitButton = nullptr;
    // Settings.
    SettingsPanel::Result settings;
    hs::GameObject* settingsButton = nullptr;
    hs::GameObject* audioPanel = nullptr;
    hs::Button* soundButton = nullptr;
    hs::Button* leftHandButton = nullptr;
    hs::Button* rightHandButton = nullptr;
    hs::Button* tutorialButton = nullptr;
    hs::Button* closeAudioButton = nullptr;
    std::shared_ptr<hs::Sprite> onIcon, offIcon;
    // Tutorial.
    hs::GameObject* tutorialRoot = nullptr;
    std::vector<hs::GameObject*> tutorialPages;
    hs::Button* nextPageButton = nullptr;
    hs::Button* previousPageButton = nullptr;
    hs::Button* closeTutorialButton = nullptr;
    // Outcome panels.
    hs::GameObject* restartPanel = nullptr;
    hs::Text* failReason = nullptr;
    hs::Button* closeRestartButton = nullptr;
    hs::GameObject* scorePanel = nullptr;
    hs::Button* closeScoreButton = nullptr;
    // Crash panel: go on or give up.
    hs::GameObject* crashedPanel = nullptr;
    hs::Button* goOnButton = nullptr;
    hs::Button* giveUpButton = nullptr;
    // Play interface.
    hs::GameObject* infoPanel = nullptr;
    hs::GameObject* clock = nullptr;
    hs::Text* time = nullptr;
    hs::Text* countDown = nullptr;
    hs::GameObject* timeFrame = nullptr;
    hs::GameObject* countDownFrame = nullptr;
    hs::Text* gameStatus = nullptr;
    hs::Text* missionStatus = nullptr;
    std::vector<hs::Image*> stars;
    hs::GameObject* miniMapPanel = nullptr;
    hs::GameObject* minMap = nullptr;
    hs::GameObject* minMapForPlayer = nullptr;
    hs::GameObject* minMapForVehicle = nullptr;
    hs::GameObject* playerController = nullptr;
    hs::GameObject* stick = nullptr;
    hs::GameObject* touchField = nullptr;
    hs::GameObject* skateBoardController = nullptr;
    hs::GameObject* bikeController = nullptr;
    hs::GameObject* rightControl = nullptr;
    hs::GameObject* leftControl = nullptr;
    hs::GameObject* rightNitro = nullptr;
    hs::GameObject* leftNitro = nullptr;
    RidingControls rightRiding;
    RidingControls leftRiding;
    // The bike's dashboard, shown while riding.
    hs::GameObject* bikeUI = nullptr;
    hs::GameObject* nitroBar = nullptr;
    hs::Text* nitroValue = nullptr;
    hs::Image* tachometerNeedle = nullptr;
    hs::Text* speedText = nullptr;
    hs::Text* gearText = nullptr;
    hs::GameObject* rideButton = nullptr;
    hs::GameObject* missionButton = nullptr;
    hs::GameObject* bikeShopOpenButton = nullptr;
    hs::GameObject* paintShopOpenButton = nullptr;
    hs::GameObject* bikeShopPanel = nullptr;  // inactive: the bike shop's page
    hs::GameObject* shopLayer = nullptr;      // empty: the parent of the paint shop's page
    hs::ProgressBar* offRoadBar = nullptr;
    hs::ProgressBar* wrongWayBar = nullptr;
    hs::ProgressBar* hideBar = nullptr;
    hs::Image* fadeImage = nullptr;
    hs::Image* missionPauseImage = nullptr;
    // Mission city only, empty: the parents the deliveries put the clock with the score line and
    // the scoreboard under, in place of the free-ride city's own.
    hs::GameObject* missionInfoLayer = nullptr;
    hs::GameObject* missionPanelLayer = nullptr;
    // For guides drawn over the play interface but under every panel, menu and fade (the
    // arrow to the target): it fills the canvas.
    hs::GameObject* playOverlayLayer = nullptr;
  };
  // `missions`: the mission city, whose clock, information and score panels the deliveries build.
  static Result Build(hs::Scene& scene, const std::shared_ptr<hs::RenderTexture>& minimapTexture, bool missions);
};

}  // namespace scenes
