/*
 * Assembles a complete playable city in one scene, with or without deliveries. Build runs the part
 * builders in dependency order and gathers their results in one CityBuild record, which later
 * steps read and partly rewrite. The behaviours are created early with empty fields; the Wire
 * steps then copy pointers from the record into them, and BindButtons connects the clicks. Because
 * those steps copy pointers as they stand, anything that replaces an interface field has to run
 * before them.
 */
#include "scenes/city/CitySceneBuilder.h"

#include "audio/AudioManager.h"
#include "bike/BikeBuilder.h"
#include "bike/BikeCamera.h"
#include "bike/BikeCrashDetection.h"
#include "controller/ComponentsController.h"
#include "controller/CrashAndReward.h"
#include "controller/GamePlayController.h"
#include "controller/TutorialPanelController.h"
#include "missions/TimeController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/PlayGames.h"
#include "scenes/city/BuiltInCity.h"
#include "scenes/city/CityEdgeBuilder.h"
#include "scenes/city/CompanionPanel.h"
#include "scenes/city/FreeRideBuilder.h"
#include "scenes/city/RidingButtons.h"
#include "scenes/city/RoadMarkings.h"
#include "scenes/city/RuleHudBuilder.h"
#include "scenes/city/SaveNoticeBuilder.h"
#include "scenes/city/SceneButtons.h"

namespace scenes {

// Build keeps the address of the layout it is given, so it must be passed an object that outlives
// the city record, never a temporary.
void CitySceneBuilder::BuildMissionCity(hs::Scene& scene) { Build(scene, BuiltInCity::Layout(), true); }

void CitySceneBuilder::BuildFreeRideCity(hs::Scene& scene) { Build(scene, BuiltInCity::Layout(), false); }

// Fills the record step by step and returns it by value. The steps share no other state, so a new
// step belongs after whatever fills the fields it reads and before whatever reads the fields it
// sets.
CitySceneBuilder::City CitySceneBuilder::Build(hs::Scene& scene, const CityLayout& layout, bool missions) {
  City city;
  city.layout = &layout;
  city.missions = missions;
  city.ground = CityGroundBuilder::Build(scene, layout);
  // The markings hang under the ground's root transform, so the ground has to be built first.
  RoadMarkings::Build(city.ground.root->transform(), layout);
  city.anchors = CityAnchorBuilder::Build(scene, layout);
  city.actors = CityActorBuilder::Build(scene, layout);
  // The interface shows the minimap texture that the actor builder has just made, which fixes the
  // order of these two.
  city.ui = CityInterfaceBuilder::Build(scene, city.actors.minimapTexture, missions);
  // Needs both the actors' bike and the interface's gauges, and fills bikePlayer, which
  // WireGameController reads later.
  BuildRiddenBike(city);
  city.traffic = CityTrafficBuilder::Build(scene, city);
  city.law = CityLawBuilder::Build(scene, city);
  city.sky = CitySkyBuilder::Build(scene, city);
  AddBehaviours(scene, city);
  // After the cloud client, so that its start-up runs before the mission keeper's; before the
  // wiring, which hands the deliveries' panels and clock to the game controller and pause menu.
  if (missions) AddDeliveries(scene, city);
  if (!missions) FreeRideBuilder::Build(scene, city);
  // The mission shops reuse the deliveries' money panel, and the shop screen copies the clock and
  // info panel pointers, so the deliveries must already be in the record.
  city.shops = CityShopsBuilder::Build(scene, city);
  city.ads = CityAdsBuilder::Build(scene, city);
  city.map = CityMapBuilder::Build(scene, city);
  CityEdgeBuilder::Build(scene, city);
  RuleHudBuilder::Build(scene, city);
  SaveNoticeBuilder::Build(scene);
  // The wiring waits until here because AddDeliveries swaps several interface pointers; wired
  // earlier, the controllers would keep the values from before the swap.
  WireGameController(city);
  WireCrashHandling(city);
  WirePauseMenu(city);
  WireTutorialAndSound(city);
  BindButtons(city);
  return city;
}

// Hands the bike builder the camera and the dashboard elements it links to, then looks up the
// rider figure. The lookup follows BuildBike and uses the result at once, so a child must exist at
// exactly that path; renaming a part on it breaks the start-up.
void CitySceneBuilder::BuildRiddenBike(City& city) {
  const CityInterfaceBuilder::Result& ui = city.ui;
  game::BikeLinks links;
  links.camera = city.actors.bikeCamera;
  links.bikePanel = ui.bikeShopPanel;
  links.tachometerNeedle = ui.tachometerNeedle;
  // The nitro bar is kept as an object so that the game controller can hold it as one; the bike
  // link wants the Image on it.
  links.nitroBar = ui.nitroBar->GetComponent<hs::Image>();
  links.speedText = ui.speedText;
  links.gearText = ui.gearText;
  game::BuildBike(city.actors.bike, links);
  city.actors.bikePlayer = city.actors.bike->transform()->Find("MainBody/BikePlayer")->gameObject();
}

// Only creates the behaviours and records them in the city. Their references stay unset until the
// Wire steps, so nothing here may depend on them.
void CitySceneBuilder::AddBehaviours(hs::Scene& scene, City& city) {
  // The sound manager is a root object of its own: it is kept alive across scene loads.
  city.audio = scene.CreateGameObject("AudioManager")->AddComponent<game::AudioManager>();
  // The cloud client comes before the mission keeper, so its start-up (the local copy) runs first.
  if (city.missions) scene.CreateGameObject("PlayGames")->AddComponent<game::PlayGames>();
  // Three behaviours share this one object, so deactivating it would stop riding control, the
  // pause menu and crash handling together.
  city.gameController = scene.CreateGameObject("GameController");
  city.components = city.gameController->AddComponent<game::ComponentsController>();
  city.gamePlay = city.gameController->AddComponent<game::GamePlayController>();
  city.crash = city.gameController->AddComponent<game::CrashAndReward>();
  // On the tutorial root, active as loaded: its start hides the tutorial, and every showing of
  // the root enables it again on page 0.
  city.tutorial = city.ui.tutorialRoot->AddComponent<game::TutorialPanelController>();
}

// Turns the layout's routes into deliveries, then points the interface record at the panels and
// texts the deliveries brought. Later steps read those fields without asking which city they are
// in.
void CitySceneBuilder::AddDeliveries(hs::Scene& scene, City& city) {
  game::DeliverySetup setup;
  // Routes keep the layout's order, so delivery 0 is the layout's first route.
  for (const CityLayout::Route& r : city.layout->routes) setup.routes.push_back({r.name, r.pickup, r.end, r.customer});
  setup.pizzaCarriers = CityActorBuilder::PizzaCarriers(city.actors);
  setup.infoLayer = city.ui.missionInfoLayer->transform();
  setup.panelLayer = city.ui.missionPanelLayer->transform();
  // The result is stored in the city first and the reference refers to that stored copy, so it
  // stays valid after the statement.
  const game::DeliveryObjects& d = city.deliveries = game::BuildDeliveries(scene, setup);
  CityInterfaceBuilder::Result& ui = city.ui;
  ui.clock = d.clock;
  ui.time = d.timeController->time;
  ui.countDown = d.timeController->countDown;
  ui.timeFrame = d.timeController->timeFrame;
  ui.countDownFrame = d.timeController->countDownFrame;
  ui.infoPanel = d.scoreLine;
  ui.scorePanel = d.scorePanel;
  ui.closeScoreButton = d.closeScoreButton;
  ui.bikeShopPanel->AddComponent<CompanionPanel>()->companion = d.shopScorePanel;
}

// Copies pointers from the actors, interface, anchors and ground into the game controller. It
// relies on bikePlayer from BuildRiddenBike and, in the mission city, on the score and info panels
// set by AddDeliveries.
void CitySceneBuilder::WireGameController(City& city) {
  game::ComponentsController& c = *city.components;
  const CityActorBuilder::Result& a = city.actors;
  const CityInterfaceBuilder::Result& ui = city.ui;
  c.player = a.player;
  c.playerTranfrom = a.player->transform();
  c.skateBoardTranfrom = a.skateboard->transform();
  c.playerParent = a.playerParent;
  c.playerController = ui.playerController;
  c.bike = a.bike;
  c.rbBike = a.bikeBody;
  c.rbSkateboard = a.skateboardBody;
  c.bikeUI = ui.bikeUI;
  c.skateBoardController = ui.skateBoardController;
  c.bikeController = ui.bikeController;
  c.bikeCamera = a.bikeCamera;
  c.bikePlayer = a.bikePlayer;
  c.ridePlayer = a.ridePlayer;
  c.tpsPlayer = a.tpsPlayer;
  c.tpsRider = a.tpsRider;
  c.ridePosition = a.ridePosition;
  c.minMap = ui.minMap;
  c.minMapForPlayer = ui.minMapForPlayer;
  c.minMapForVehicle = ui.minMapForVehicle;
  c.menuCamera = a.menuCamera;
  c.playerCamera = a.playerCamera;
  c.menuPanel = ui.menuPanel;
  c.subMenuPanel = ui.subMenuPanel;
  c.rightControl = ui.rightControl;
  c.leftControl = ui.leftControl;
  c.leftNitro = ui.leftNitro;
  c.rightNitro = ui.rightNitro;
  c.nitroBar = ui.nitroBar;
  // These are the same zone objects on which CityShopsBuilder puts the shop behaviours, so the
  // controller and the shops act on one object each.
  c.paintShopZone = city.anchors.paintShop.zone;
  c.bikeShopZone = city.anchors.bikeShop.zone;
  c.water = city.ground.water;
  // Stars are appended in interface order, first star at index 0. Wiring the same controller twice
  // would list each star twice.
  for (hs::Image* star : ui.stars) c.starIconList.emplace_back(star);
  c.reStartPanel = ui.restartPanel;
  c.scorePanel = ui.scorePanel;
  c.audioPanel = ui.audioPanel;
  c.deafultInfoPanel = ui.infoPanel;
  c.settingsButton = ui.settingsButton;
  c.mobileSingleStickControl = ui.stick;
  c.miniMapPanel = ui.miniMapPanel;
  c.playerIcon = a.playerIcon;
  c.bikeIcon = a.bikeIcon;
  c.bikeLocationIcon = a.bikeLocationIcon;
  c.tPanelParent = ui.tutorialRoot;
  c.bikeShopOpenButton = ui.bikeShopOpenButton;
  c.paintShopOpenButton = ui.paintShopOpenButton;
  c.fadeImage = ui.fadeImage;
  c.missionPauseImage = ui.missionPauseImage;
  c.gameStatus = ui.gameStatus;
  c.missionStatus = ui.missionStatus;
  c.failResaon = ui.failReason;
  c.nitroValue = ui.nitroValue;
}

// Sets the crash panel's references first, so they are in place even when the function returns
// early, then adds the righting trigger to the bike.
void CitySceneBuilder::WireCrashHandling(City& city) {
  game::CrashAndReward& crash = *city.crash;
  crash.crashedPanel = city.ui.crashedPanel;
  crash.minimap = city.ui.miniMapPanel;
  crash.settingbutton = city.ui.settingsButton;
  // The righting trigger asks the bike camera to right the bike, so it comes with that camera.
  auto* bikeCamera = city.actors.bikeCamera->GetComponent<game::BikeCamera>();
  // Without that camera behaviour no detector object is created at all.
  if (!bikeCamera) return;
  // Being a child of the bike, the detector moves and tips with it, and its offset below is
  // measured in the bike's own space.
  hs::GameObject* detector = hs::GameObject::Create("BikeCrashDetection", city.actors.bike->transform());
  // Above the seat: it reaches the ground only when the bike lies on its side or its back.
  detector->transform()->SetLocalPosition({0, 1.35f, 0});
  auto* volume = detector->AddComponent<hs::BoxCollider>();
  // As a trigger it reports overlaps without pushing back, so it does not change how the bike
  // handles.
  volume->SetIsTrigger(true);
  volume->SetSize({0.6f, 0.3f, 0.6f});
  auto* righting = detector->AddComponent<game::BikeCrashDetection>();
  righting->bikeCamera = bikeCamera;
  righting->motorBike = city.actors.bike;
}

// Many of these objects are also held by the game controller, so both can show or hide the same
// panel; a change to one's handling has to be checked against the other.
void CitySceneBuilder::WirePauseMenu(City& city) {
  game::GamePlayController& g = *city.gamePlay;
  const CityInterfaceBuilder::Result& ui = city.ui;
  g.playButton = ui.playButton;
  g.subMenuPanel = ui.subMenuPanel;
  g.menuPanel = ui.menuPanel;
  g.dummyCamera = city.actors.dummyCamera;
  g.minimap = ui.miniMapPanel;
  g.mobileSingleStickControl = ui.stick;
  g.bikeController = ui.bikeController;
  g.rideOnButton = ui.rideButton;
  g.settingButton = ui.settingsButton;
  // In the mission city this clock comes from the deliveries, another reason for wiring after
  // AddDeliveries.
  g.timerText = ui.clock;
  g.defaulInfoPanel = ui.infoPanel;
}

void CitySceneBuilder::WireTutorialAndSound(City& city) {
  const CityInterfaceBuilder::Result& ui = city.ui;
  game::TutorialPanelController& t = *city.tutorial;
  // The order of the interface's list becomes the page order, with its first entry as page 0.
  for (hs::GameObject* page : ui.tutorialPages) t.tPanels.emplace_back(page);
  t.tPanelParent = ui.tutorialRoot;
  t.audioPanel = ui.audioPanel;
  t.nextButton = ui.nextPageButton;
  t.previousButton = ui.previousPageButton;
  game::AudioManager& s = *city.audio;
  // The sound and clip lists are replaced as a whole, unlike the tutorial pages above, which are
  // appended.
  s.sounds = game::AudioManager::DefaultSounds();
  s.victoryAudioClip = game::AudioManager::DefaultVictoryClips();
  s.soundButton = ui.soundButton;
  s.leftHandeButton = ui.leftHandButton;
  s.rightHandeButton = ui.rightHandButton;
  s.onIcon = ui.onIcon;
  s.offIcon = ui.offIcon;
  s.AudioPanel = ui.audioPanel;
  s.menuPanel = ui.menuPanel;
  s.settingsButton = ui.settingsButton;
}

// Each binding joins a button to a method of a behaviour from AddBehaviours, so those pointers
// must be set by now. The shops bind their own buttons in CityShopsBuilder.
void CitySceneBuilder::BindButtons(City& city) {
  const CityInterfaceBuilder::Result& ui = city.ui;
  game::ComponentsController* c = city.components;
  game::GamePlayController* g = city.gamePlay;
  game::TutorialPanelController* t = city.tutorial;
  game::AudioManager* s = city.audio;
  SceneButtons::Bind(ui.playButton, c, &game::ComponentsController::Play);
  // The settings button is stored as an object because several behaviours hold it that way, so its
  // Button component is fetched here.
  SceneButtons::Bind(ui.settingsButton->GetComponent<hs::Button>(), c,
                     &game::ComponentsController::EnableSettingsPanel);
  SceneButtons::Bind(ui.tutorialButton, c, &game::ComponentsController::EnableTutorial);
  SceneButtons::Bind(ui.closeRestartButton, c, &game::ComponentsController::CloseReStartPannel);
  SceneButtons::Bind(ui.closeScoreButton, c, &game::ComponentsController::CloseScorePanel);
  SceneButtons::Bind(ui.goOnButton, city.crash, &game::CrashAndReward::ResetGameLikeNormal);
  SceneButtons::Bind(ui.giveUpButton, city.crash, &game::CrashAndReward::SkipRetry);
  SceneButtons::Bind(ui.resumeButton, g, &game::GamePlayController::Resume);
  SceneButtons::Bind(ui.replayButton, g, &game::GamePlayController::RePlay);
  SceneButtons::Bind(ui.quitButton, g, &game::GamePlayController::Quit);
  SceneButtons::Bind(ui.nextPageButton, t, &game::TutorialPanelController::PanelIncrement);
  SceneButtons::Bind(ui.previousPageButton, t, &game::TutorialPanelController::PanelDecrement);
  SceneButtons::Bind(ui.closeTutorialButton, t, &game::TutorialPanelController::CloseTutorial);
  SceneButtons::Bind(ui.soundButton, s, &game::AudioManager::SoundClickButton);
  // Both hand buttons call the same method, and the binding passes nothing that tells which one
  // was pressed.
  SceneButtons::Bind(ui.leftHandButton, s, &game::AudioManager::ControllerClickButton);
  SceneButtons::Bind(ui.rightHandButton, s, &game::AudioManager::ControllerClickButton);
  SceneButtons::Bind(ui.closeAudioButton, s, &game::AudioManager::CloseAudioPanel);
  auto* bikeCamera = city.actors.bikeCamera->GetComponent<game::BikeCamera>();
  // The right and left riding controls both get the same camera behaviour.
  RidingButtons::Bind(ui.rightRiding, bikeCamera);
  RidingButtons::Bind(ui.leftRiding, bikeCamera);
  SceneButtons::AddButtonSounds(ui.canvas);
}

}  // namespace scenes
