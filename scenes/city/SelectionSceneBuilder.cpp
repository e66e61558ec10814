#include "scenes/city/SelectionSceneBuilder.h"

#include "audio/AudioManager.h"
#include "audio/CameraAudioHandler.h"
#include "audio/MenuSoundController.h"
#include "controller/LoadingController.h"
#include "controller/SceneController.h"
#include "missions/DeliveryBuilder.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/city/FlatMaterial.h"
#include "scenes/city/MeshBatch.h"
#include "scenes/city/SceneButtons.h"
#include "scenes/city/UiFactory.h"

namespace scenes {
namespace {

using UI = UiFactory;

// A stretch of road with the menu's bike on it, seen by the menu camera.
void BuildScenery(hs::Scene& scene) {
  hs::GameObject* sun = scene.CreateGameObject("Sun");
  sun->transform()->SetEulerAngles({45, 320, 0});
  sun->AddComponent<hs::Light>()->SetType(hs::LightType::Directional);
  MeshBatch road;
  road.AddBox({0, -0.1f, 150}, {12, 0.2f, 400});
  road.BuildObject(nullptr, "MenuRoad", FlatMaterial::Make("Asphalt", {0.2f, 0.2f, 0.22f}), false);
  MeshBatch bike;
  bike.AddBox({0, 0.75f, 0}, {0.3f, 0.4f, 1.4f});
  bike.AddBox({0, 0.33f, 0.65f}, {0.12f, 0.66f, 0.66f});
  bike.AddBox({0, 0.33f, -0.65f}, {0.12f, 0.66f, 0.66f});
  bike.BuildObject(nullptr, "Motorbike1", FlatMaterial::Make("BikePaint", {0.85f, 0.1f, 0.1f}), false);
  hs::GameObject* cam = scene.CreateGameObject("MenuCamera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({4, 2.5f, -5});
  cam->transform()->LookAt(hs::Vector3(0, 0.8f, 0));
  cam->AddComponent<hs::Camera>();
  cam->AddComponent<hs::AudioListener>();
  cam->AddComponent<game::CameraAudioHandler>();
}

}  // namespace

void SelectionSceneBuilder::Build(hs::Scene& scene) {
  BuildScenery(scene);
  auto* audio = scene.CreateGameObject("AudioManager")->AddComponent<game::AudioManager>();
  auto* controller = scene.CreateGameObject("SceneController")->AddComponent<game::SceneController>();

  hs::GameObject* canvas = UI::Canvas(scene, "MenuCanvas", 0);
  hs::Image* modes = UI::Panel(canvas->transform(), "ModePanel", UI::Fill(), {0.05f, 0.05f, 0.08f, 0.6f});
  modes->gameObject()->AddComponent<game::MenuSoundController>();
  hs::Transform* t = modes->transform();
  UI::Label(t, "Title", UI::At(0.5f, 0.82f, 0, 0, 800, 120), "HOT SLICE", 72);
  hs::Button* mission = UI::Button(t, "MissionModeButton", UI::At(0.5f, 0.55f, 0, 0, 360, 90), "DELIVER PIZZA");
  hs::Button* freeRide = UI::Button(t, "FreeRideButton", UI::At(0.5f, 0.55f, 0, -110, 360, 90), "FREE RIDE");
  hs::Button* leaderboard = UI::Button(t, "LeaderboardButton", UI::At(0.5f, 0.55f, 0, -220, 360, 70), "LEADERBOARD");
  // The player's profile, left of the mode buttons and narrow enough to stay clear of them on a
  // narrow screen; filled each time the menu shows.
  hs::GameObject* profile = UI::Element(t, "Profile", UI::At(0, 0.55f, 20, 0, 330, 260));
  game::BuildProfileScorePanel(profile->transform())->GetComponent<hs::RectTransform>()->Stretch();
  hs::Button* settings = UI::Button(canvas->transform(), "SettingsButton", UI::At(1, 1, -20, -20, 140, 56), "SETTINGS");

  hs::Image* panel = UI::Panel(canvas->transform(), "AudioPanel", UI::At(0.5f, 0.5f, 0, 0, 520, 340), UI::kPanelColor);
  hs::Transform* p = panel->transform();
  UI::Label(p, "Title", UI::At(0.5f, 1, 0, -20, 480, 50), "SETTINGS", 36);
  hs::Button* sound = UI::Button(p, "SoundButton", UI::At(0.5f, 1, 0, -100, 220, 60), "SOUND ON");
  hs::Button* left = UI::Button(p, "LeftHandButton", UI::At(0.5f, 1, -70, -180, 120, 60), "LEFT");
  hs::Button* right = UI::Button(p, "RightHandButton", UI::At(0.5f, 1, 70, -180, 120, 60), "RIGHT");
  hs::Button* close = UI::Button(p, "CloseButton", UI::At(0.5f, 0, 0, 30, 240, 60), "CLOSE");
  panel->gameObject()->SetActive(false);

  // Over everything for its first seconds, then it fades and switches itself off.
  hs::Image* cover = UI::Panel(canvas->transform(), "LoadingPanel", UI::Fill(), {0, 0, 0, 1});
  auto* loading = cover->gameObject()->AddComponent<game::LoadingController>();
  loading->caption = UI::Label(cover->transform(), "Caption", UI::At(0.5f, 0.2f, 0, 0, 600, 60), "Loading...", 36);

  controller->buttonMissionMode = mission;
  controller->buttonFreeRide = freeRide;
  mission->AddListener([controller] { controller->LoadScene(true); }, controller);
  freeRide->AddListener([controller] { controller->LoadScene(false); }, controller);
  SceneButtons::Bind(leaderboard, controller, &game::SceneController::ShowLeaderboard);

  audio->sounds = game::AudioManager::DefaultSounds();
  audio->victoryAudioClip = game::AudioManager::DefaultVictoryClips();
  audio->soundButton = sound;
  audio->leftHandeButton = left;
  audio->rightHandeButton = right;
  audio->onIcon = UI::OnIcon();
  audio->offIcon = UI::OffIcon();
  for (hs::Button* b : {sound, left, right}) UI::MakeSwitch(b, audio->onIcon);
  UI::CaptionSwitch(sound, "SOUND ON", "SOUND OFF");
  audio->AudioPanel = panel->gameObject();
  audio->menuPanel = modes->gameObject();
  audio->settingsButton = settings->gameObject();
  SceneButtons::Bind(sound, audio, &game::AudioManager::SoundClickButton);
  SceneButtons::Bind(left, audio, &game::AudioManager::ControllerClickButton);
  SceneButtons::Bind(right, audio, &game::AudioManager::ControllerClickButton);
  SceneButtons::Bind(close, audio, &game::AudioManager::CloseAudioPanel);
  // Opening the panel is the scene's own business here: there is no game controller.
  hs::GameObject* panelObject = panel->gameObject();
  hs::GameObject* settingsObject = settings->gameObject();
  settings->AddListener(
      [panelObject, settingsObject] {
        panelObject->SetActive(true);
        settingsObject->SetActive(false);
      },
      audio);
  SceneButtons::AddButtonSounds(canvas);
}

}  // namespace scenes
