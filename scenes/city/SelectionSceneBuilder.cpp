#include "scenes/city/SelectionSceneBuilder.h"

#include "audio/AudioManager.h"
#include "audio/CameraAudioHandler.h"
#include "audio/MenuSoundController.h"
#include "controller/LoadingController.h"
#include "controller/SceneController.h"
#include "missions/DeliveryBuilder.h"
#include "platform/audio/AudioListener.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "props/DayNightController.h"
#include "props/MenuCamera.h"
#include "props/ObjectSpinner.h"
#include "props/PropMovementScript.h"
#include "props/RotatingScript.h"
#include "props/TilesManager.h"
#include "scenes/city/FlatMaterial.h"
#include "scenes/city/MeshBatch.h"
#include "scenes/city/GraphicsSettingsPage.h"
#include "scenes/city/RiderFigure.h"
#include "scenes/city/SaveNoticeBuilder.h"
#include "scenes/city/SceneButtons.h"
#include "scenes/city/ServicesScreens.h"
#include "scenes/city/SettingsPanel.h"
#include "scenes/city/UiFactory.h"

namespace scenes {
namespace {

using UI = UiFactory;

constexpr float kRideSpeed = 6;      // metres per second, along +z
constexpr float kTileLength = 50;    // the tiles manager's default
constexpr float kRoadHalfWidth = 6;  // two lanes

hs::GameObject* Model(hs::Transform* parent, const std::string& name, hs::PrimitiveType shape, hs::Color color,
                      hs::Vector3 position, hs::Vector3 scale) {
  hs::GameObject* model = hs::GameObject::Create(name, parent);
  model->transform()->SetLocalPosition(position);
  model->transform()->SetLocalScale(scale);
  model->AddComponent<hs::MeshFilter>()->SetMesh(hs::MeshPrimitives::Create(shape));
  model->AddComponent<hs::MeshRenderer>()->SetMaterial(FlatMaterial::Make(name, color));
  return model;
}

// A body that rides on by itself at a steady speed: no gravity, no drag, nothing to hit.
void Ride(hs::GameObject* object, float speed) {
  auto* body = object->AddComponent<hs::Rigidbody>();
  body->SetUseGravity(false);
  body->SetVelocity({0, 0, speed});
}

// A wheel turned about its axle a few degrees every frame.
void Wheel(hs::Transform* parent, const std::string& name, hs::Vector3 at, float radius, float width) {
  hs::GameObject* hub = hs::GameObject::Create(name, parent);
  hub->transform()->SetLocalPosition(at);
  auto* turn = hub->AddComponent<game::RotatingScript>();
  turn->xRotation = 1;
  turn->SpeedRotation = 6;
  hs::GameObject* tyre = Model(hub->transform(), name + "Tyre", hs::PrimitiveType::Cylinder, {0.08f, 0.08f, 0.09f}, {},
                               {radius * 2, width / 2, radius * 2});
  tyre->transform()->SetLocalEulerAngles({0, 0, 90});
  // A light spoke, so that the turning shows.
  Model(hub->transform(), name + "Spoke", hs::PrimitiveType::Cube, {0.75f, 0.75f, 0.78f}, {0, 0, 0},
        {width * 1.1f, radius * 1.7f, 0.08f});
}

// One 50 m stretch of road from z = 0 to 50: asphalt, lane marks, kerbs, pavements and verges,
// with the roadside that makes each template look different.
hs::GameObject* TileTemplate(hs::Transform* parent, const std::string& name, bool town) {
  hs::GameObject* tile = hs::GameObject::Create(name, parent);
  hs::Transform* t = tile->transform();
  const float mid = kTileLength / 2;
  MeshBatch asphalt, marks, kerb, pavement, verge, trunks, crowns, walls, roofs;
  asphalt.AddBox({0, -0.05f, mid}, {kRoadHalfWidth * 2, 0.1f, kTileLength});
  for (float z = 2; z < kTileLength; z += 8) marks.AddBox({0, 0.01f, z + 1.5f}, {0.18f, 0.02f, 3});
  for (float side : {-1.f, 1.f}) {
    marks.AddBox({side * (kRoadHalfWidth - 0.4f), 0.01f, mid}, {0.14f, 0.02f, kTileLength});
    kerb.AddBox({side * (kRoadHalfWidth + 0.15f), 0.08f, mid}, {0.3f, 0.16f, kTileLength});
    pavement.AddBox({side * (kRoadHalfWidth + 1.8f), 0.1f, mid}, {3, 0.2f, kTileLength});
    verge.AddBox({side * (kRoadHalfWidth + 23.3f), -0.02f, mid}, {40, 0.04f, kTileLength});
  }
  if (town) {
    // Houses along the left, trees along the right.
    const float heights[] = {7, 11, 8};
    for (int i = 0; i < 3; ++i) {
      const float z = 8 + i * 16.f;
      walls.AddBox({-(kRoadHalfWidth + 9), heights[i] / 2, z}, {9, heights[i], 12});
      roofs.AddBox({-(kRoadHalfWidth + 9), heights[i] + 0.3f, z}, {9.6f, 0.6f, 12.6f});
    }
    for (float z = 6; z < kTileLength; z += 12) {
      trunks.AddBox({kRoadHalfWidth + 5, 1.2f, z}, {0.35f, 2.4f, 0.35f});
      crowns.AddBox({kRoadHalfWidth + 5, 3.4f, z}, {2.6f, 2.6f, 2.6f});
    }
  } else {
    // Open country: trees on both sides, set back further.
    for (float z = 4; z < kTileLength; z += 9) {
      const float side = static_cast<int>(z) % 2 == 0 ? 1.f : -1.f;
      trunks.AddBox({side * (kRoadHalfWidth + 7), 1.5f, z}, {0.4f, 3, 0.4f});
      crowns.AddBox({side * (kRoadHalfWidth + 7), 4.1f, z}, {3.2f, 3.2f, 3.2f});
    }
  }
  asphalt.BuildObject(t, "Asphalt", FlatMaterial::Make("MenuAsphalt", {0.2f, 0.2f, 0.22f}), false);
  marks.BuildObject(t, "LaneMarks", FlatMaterial::Make("MenuLaneMarks", {0.92f, 0.92f, 0.88f}), false);
  kerb.BuildObject(t, "Kerbs", FlatMaterial::Make("MenuKerb", {0.62f, 0.62f, 0.6f}), false);
  pavement.BuildObject(t, "Pavement", FlatMaterial::Make("MenuPavement", {0.48f, 0.47f, 0.45f}), false);
  verge.BuildObject(t, "Verge", FlatMaterial::Make("MenuVerge", {0.3f, 0.5f, 0.22f}), false);
  trunks.BuildObject(t, "Trunks", FlatMaterial::Make("MenuTrunk", {0.38f, 0.26f, 0.16f}), false);
  crowns.BuildObject(t, "Crowns", FlatMaterial::Make("MenuCrown", {0.2f, 0.42f, 0.18f}), false);
  if (town) {
    walls.BuildObject(t, "Houses", FlatMaterial::Make("MenuHouse", {0.78f, 0.62f, 0.46f}), false);
    roofs.BuildObject(t, "Roofs", FlatMaterial::Make("MenuRoof", {0.55f, 0.2f, 0.16f}), false);
  }
  tile->SetActive(false);
  return tile;
}

void BuildRoad(hs::Scene& scene) {
  auto* road = scene.CreateGameObject("RoadTiles")->AddComponent<game::TilesManager>();
  hs::Transform* templates = scene.CreateGameObject("TileTemplates")->transform();
  road->tileTemplates.emplace_back(TileTemplate(templates, "CountryTile", false));
  road->tileTemplates.emplace_back(TileTemplate(templates, "TownTile", true));
}

// The rider astride the seat, leaning to the bars with the hands on them, feet out at the pegs.
RiderFigure::Pose Seated() {
  RiderFigure::Pose p;
  p.lean = 40;
  for (int side = 0; side < 2; ++side) {
    p.leg[side] = -80;
    p.legSpread[side] = 8;
    p.knee[side] = 95;
    p.arm[side] = -84;
    p.armSpread[side] = 8;
    p.elbow[side] = -5;
  }
  return p;
}

// "Motorbike1" with its rider, riding up the road; the menu camera rides along and circles it,
// over a wide field that goes with them.
void BuildBike(hs::Scene& scene) {
  hs::GameObject* bike = scene.CreateGameObject(game::TilesManager::kPlayerName);
  // Far enough up the first tiles that road shows behind it too.
  bike->transform()->SetPosition({-2.5f, 0, 50});
  Ride(bike, kRideSpeed);
  hs::Transform* t = bike->transform();
  MeshBatch frame;
  frame.AddBox({0, 0.75f, 0}, {0.3f, 0.35f, 1.2f});
  frame.AddBox({0, 0.95f, -0.35f}, {0.32f, 0.12f, 0.6f});
  frame.AddBox({0, 1.05f, 0.55f}, {0.7f, 0.06f, 0.06f});
  frame.BuildObject(t, "Frame", FlatMaterial::Make("MenuBikePaint", {0.85f, 0.1f, 0.1f}), false);
  Wheel(t, "FrontWheel", {0, 0.33f, 0.65f}, 0.33f, 0.14f);
  Wheel(t, "RearWheel", {0, 0.33f, -0.65f}, 0.33f, 0.16f);
  RiderFigure::Apply(RiderFigure().Build(t, "RiderBody", {0, 0.13f, -0.1f}), Seated());
  Model(t, "PizzaBox", hs::PrimitiveType::Cube, {0.85f, 0.6f, 0.3f}, {0, 1.15f, -0.75f}, {0.45f, 0.12f, 0.45f});
  Model(t, "Field", hs::PrimitiveType::Plane, {0.28f, 0.46f, 0.2f}, {2.5f, -0.06f, 0}, {60, 1, 60});

  hs::GameObject* target = hs::GameObject::Create("CameraTarget", t);
  // High over the bike, so that the bike rides below the mode buttons in the lower part of the view.
  target->transform()->SetLocalPosition({0, 3.6f, 0});
  hs::GameObject* cam = hs::GameObject::Create("MenuCamera", t);
  cam->SetTag("MainCamera");
  cam->transform()->SetLocalPosition({5.5f, 4.2f, -5.5f});
  cam->transform()->LookAt(target->transform());
  cam->AddComponent<hs::Camera>()->SetBackgroundColor({0.55f, 0.72f, 0.9f, 1});
  cam->AddComponent<hs::AudioListener>();
  cam->AddComponent<game::CameraAudioHandler>();
  cam->AddComponent<game::MenuCamera>()->target = target;
}

// A police car keeping pace in the other lane, its light bar spinning while it rolls.
void BuildPoliceCar(hs::Scene& scene) {
  hs::GameObject* car = scene.CreateGameObject("MenuPoliceCar");
  car->transform()->SetPosition({2.8f, 0, 41});
  Ride(car, kRideSpeed);
  hs::Transform* t = car->transform();
  MeshBatch body, glass;
  body.AddBox({0, 0.7f, 0}, {1.8f, 0.7f, 4.2f});
  body.AddBox({0, 1.3f, -0.2f}, {1.6f, 0.55f, 2.2f});
  glass.AddBox({0, 1.32f, -0.2f}, {1.64f, 0.4f, 1.9f});
  body.BuildObject(t, "Body", FlatMaterial::Make("MenuPoliceWhite", {0.92f, 0.93f, 0.95f}), false);
  glass.BuildObject(t, "Windows", FlatMaterial::Make("MenuPoliceGlass", {0.12f, 0.16f, 0.22f}), false);
  for (int i = 0; i < 4; ++i)
    Wheel(t, "Wheel" + std::to_string(i), {i % 2 ? 0.85f : -0.85f, 0.36f, i < 2 ? 1.35f : -1.35f}, 0.36f, 0.25f);
  hs::GameObject* bar = hs::GameObject::Create("LightBar", t);
  bar->transform()->SetLocalPosition({0, 1.66f, -0.2f});
  Model(bar->transform(), "RedLamp", hs::PrimitiveType::Cube, {0.95f, 0.1f, 0.1f}, {-0.35f, 0, 0},
        {0.6f, 0.16f, 0.26f});
  Model(bar->transform(), "BlueLamp", hs::PrimitiveType::Cube, {0.15f, 0.3f, 1.f}, {0.35f, 0, 0}, {0.6f, 0.16f, 0.26f});
  auto* spinner = bar->AddComponent<game::ObjectSpinner>();
  spinner->spinSpeed = 360;
  spinner->policeCar = car;
}

// A pizza blimp high over the road that flies up it a little faster than the ride, so that it
// slowly overtakes the bike and stays in the sky for many minutes; it starts over at its far end.
void BuildBlimp(hs::Scene& scene) {
  hs::GameObject* blimp = scene.CreateGameObject("PizzaBlimp");
  blimp->transform()->SetPosition({-14, 16, 40});
  Model(blimp->transform(), "Envelope", hs::PrimitiveType::Sphere, {0.95f, 0.6f, 0.15f}, {}, {5, 5, 14});
  Model(blimp->transform(), "Gondola", hs::PrimitiveType::Cube, {0.8f, 0.12f, 0.1f}, {0, -2.8f, 0}, {1.2f, 0.8f, 2.6f});
  auto* travel = blimp->AddComponent<game::PropMovementScript>();
  travel->isMoving = true;
  travel->targetPosition = {-14, 16, 20000};
  travel->speed = kRideSpeed + 0.25f;
}

// The sun turns with the day/night controller's own clock, which starts mid-morning.
void BuildDayNight(hs::Scene& scene) {
  hs::GameObject* sun = scene.CreateGameObject("Sun");
  sun->transform()->SetEulerAngles({45, 0, 0});
  auto* light = sun->AddComponent<hs::Light>();
  light->SetType(hs::LightType::Directional);
  auto* day = scene.CreateGameObject("DayNight")->AddComponent<game::DayNightController>();
  day->sunLight = light;
  day->startTime = 9;
  day->daySpeedMultiplier = 0.25f;
  day->dayCloud = FlatMaterial::Make("DayCloud", {0.55f, 0.72f, 0.9f});
  day->nightCloud = FlatMaterial::Make("NightCloud", {0.05f, 0.06f, 0.12f});
}

void BuildScenery(hs::Scene& scene) {
  // A bright open-air fill; a city scene sets its own when it loads.
  hs::RenderSettings::ambientMode = hs::AmbientMode::Trilight;
  hs::RenderSettings::ambientSkyColor = {0.62f, 0.7f, 0.82f, 1};
  hs::RenderSettings::ambientEquatorColor = {0.5f, 0.52f, 0.5f, 1};
  hs::RenderSettings::ambientGroundColor = {0.32f, 0.3f, 0.26f, 1};
  hs::RenderSettings::ambientIntensity = 1;
  BuildDayNight(scene);
  BuildRoad(scene);
  BuildBike(scene);
  BuildPoliceCar(scene);
  BuildBlimp(scene);
}

}  // namespace

void SelectionSceneBuilder::Build(hs::Scene& scene) {
  BuildScenery(scene);
  auto* audio = scene.CreateGameObject("AudioManager")->AddComponent<game::AudioManager>();
  auto* controller = scene.CreateGameObject("SceneController")->AddComponent<game::SceneController>();

  SaveNoticeBuilder::Build(scene);
  hs::GameObject* canvas = UI::Canvas(scene, "MenuCanvas", 0);
  hs::Image* modes = UI::Panel(canvas->transform(), "ModePanel", UI::Fill(), {0.05f, 0.05f, 0.08f, 0.6f});
  modes->gameObject()->AddComponent<game::MenuSoundController>();
  hs::Transform* t = modes->transform();
  UI::Label(t, "Title", UI::At(0.5f, 0.82f, 0, 0, 800, 120), "HOT SLICE", 72);
  hs::Button* mission = UI::Button(t, "MissionModeButton", UI::At(0.5f, 0.55f, 0, 0, 360, 90), "DELIVER PIZZA");
  hs::Button* freeRide = UI::Button(t, "FreeRideButton", UI::At(0.5f, 0.55f, 0, -110, 360, 90), "FREE RIDE");
  hs::Button* leaderboard = UI::Button(t, "LeaderboardButton", UI::At(0.5f, 0.55f, 0, -220, 360, 70), "LEADERBOARD");
  hs::Button* achievements = UI::Button(t, "AchievementsButton", UI::At(0.5f, 0.55f, 0, -300, 360, 70), "ACHIEVEMENTS");
  // The player's profile, left of the mode buttons and narrow enough to stay clear of them on a
  // narrow screen; filled each time the menu shows.
  hs::GameObject* profile = UI::Element(t, "Profile", UI::At(0, 0.55f, 20, 0, 330, 260));
  game::BuildProfileScorePanel(profile->transform())->GetComponent<hs::RectTransform>()->Stretch();
  hs::Button* settings = UI::Button(canvas->transform(), "SettingsButton", UI::At(1, 1, -20, -20, 140, 56), "SETTINGS");

  const SettingsPanel::Result panel = SettingsPanel::Build(canvas->transform(), false, "SOUND ON", "SOUND OFF");
  GraphicsSettingsPage::Build(SettingsPanel::AddPage(panel, "GraphicsPage", "GRAPHICS"));

  // Over everything for its first seconds, then it fades and switches itself off.
  hs::Image* cover = UI::Panel(canvas->transform(), "LoadingPanel", UI::Fill(), {0, 0, 0, 1});
  auto* loading = cover->gameObject()->AddComponent<game::LoadingController>();
  loading->caption = UI::Label(cover->transform(), "Caption", UI::At(0.5f, 0.2f, 0, 0, 600, 60), "Loading...", 36);

  controller->buttonMissionMode = mission;
  controller->buttonFreeRide = freeRide;
  mission->AddListener([controller] { controller->LoadScene(true); }, controller);
  freeRide->AddListener([controller] { controller->LoadScene(false); }, controller);
  SceneButtons::Bind(leaderboard, controller, &game::SceneController::ShowLeaderboard);
  SceneButtons::Bind(achievements, controller, &game::SceneController::ShowAchievements);
  ServicesScreens::Build(scene);

  audio->sounds = game::AudioManager::DefaultSounds();
  audio->victoryAudioClip = game::AudioManager::DefaultVictoryClips();
  audio->soundButton = panel.soundButton;
  audio->leftHandeButton = panel.leftHandButton;
  audio->rightHandeButton = panel.rightHandButton;
  audio->onIcon = panel.onIcon;
  audio->offIcon = panel.offIcon;
  audio->AudioPanel = panel.panel;
  audio->menuPanel = modes->gameObject();
  audio->settingsButton = settings->gameObject();
  SceneButtons::Bind(panel.soundButton, audio, &game::AudioManager::SoundClickButton);
  SceneButtons::Bind(panel.leftHandButton, audio, &game::AudioManager::ControllerClickButton);
  SceneButtons::Bind(panel.rightHandButton, audio, &game::AudioManager::ControllerClickButton);
  SceneButtons::Bind(panel.closeButton, audio, &game::AudioManager::CloseAudioPanel);
  // Opening the panel is the scene's own business here: there is no game controller.
  hs::GameObject* panelObject = panel.panel;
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
