/*
 * Provides the shared fixture that builds a complete city for controller tests. SetUp registers
 * the builder under a scene name, and Load runs it, filling the fixture's pointers with the new
 * scene's objects. Tests then act through button and key helpers that advance frames, and read the
 * result through the state helpers. A derived fixture adds its own objects in BuildExtras, and one
 * that overrides SetUp or ResetOutside has to call the version here as well to keep the
 * registration and the clean-up.
 */
#pragma once

#include <string>
#include "base/GameNamespace.h"

#include "audio/AudioManager.h"
#include "bike/BikeControl.h"
#include "controller/ComponentsController.h"
#include "controller/TutorialPanelController.h"
#include "law/IllegalRideDetection.h"
#include "law/PoliceCarController.h"
#include "minimap/MinimapCameraMover.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "profile/CloudVariables.h"
#include "rides/FadeInAnimatinoScript.h"
#include "tests/support/SceneFixture.h"

namespace hs::game::test {

// A small city scene with every reference the game controller, the tutorial and the sound
// manager need, built the way the authored scenes are: objects first, references set, then the
// engine wakes and starts them.
class SpineScene : public hs::test::SceneFixture {
 protected:
  // These pointers are null until the first Load and are overwritten by each later one. A copy
  // kept across a reload refers to the old scene.
  ComponentsController* cc = nullptr;
  AudioManager* audio = nullptr;
  TutorialPanelController* tutorial = nullptr;
  MinimapCameraMover* minimapCamera = nullptr;
  InputSystem input;

  // Only registers the builder. Nothing is built until Load, so a test can still set preferences
  // that the scene should find at its start.
  void SetUp() override {
    SceneFixture::SetUp();
    AddSystem(&input);
    Register("SpineCity", [this](Scene&) { Build(); });
  }
  // Input, the stored preferences, the listener's globals and the cloud copy of the nitro count
  // (its class is not linked into this program, so the registry reset does not reach it).
  void ResetOutside() override {
    // These values live outside the scene, so destroying the scene does not clear them, and one
    // test's settings would leak into the next.
    Prefs::DeleteAll();
    Input::Reset();
    AudioListener::ResetGlobals();
    CloudVariables::NitroValue = "0";
  }

  // Loads the scene, which runs creation and start, then one frame.
  void Load() { SceneFixture::Load("SpineCity"); }

  // Down for one frame, up for the next, so that the next press is a new one.
  void Press(const std::string& button) {
    // The release needs a frame of its own; without it, two calls in a row would look like one
    // long press. Each call therefore moves the game on by two frames.
    Input::SetVirtualButton(button, true);
    Frames(1);
    Input::SetVirtualButton(button, false);
    Frames(1);
  }
  void TapKey(KeyCode key) {
    Input::SetKey(key, true);
    Frames(1);
    Input::SetKey(key, false);
    Frames(1);
  }

  // More objects for a derived fixture, after the city's.
  virtual void BuildExtras() {}

  bool Playing(const std::string& sound) { return audio->IsPlaying(sound); }
  // Looks the sound up through the static live manager, while Playing asks the manager that this
  // fixture built.
  AudioSource* Source(const std::string& sound) { return AudioManager::LiveSound(sound)->source.get(); }
  // Takes the parents into account: SubMenuPanel counts as inactive while MenuPanel is off, even
  // if its own switch is on.
  static bool Active(const Ref<GameObject>& o) { return o->activeInHierarchy(); }
  // The tolerance applies to each axis separately, not to the distance.
  static void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
  }

 private:
  static GameObject* Obj(const std::string& name, Transform* parent = nullptr) {
    return GameObject::Create(name, parent);
  }
  static Image* ImageObj(const std::string& name) { return Obj(name)->AddComponent<Image>(); }
  static Text* TextObj(const std::string& name) { return Obj(name)->AddComponent<Text>(); }
  static Button* ButtonObj(const std::string& name, Transform* parent) {
    GameObject* g = Obj(name, parent);
    g->AddComponent<Image>();
    return g->AddComponent<Button>();
  }

  // Needs panels that already exist, as the sound and hand buttons become children of audioPanel
  // and disappear with it.
  void BuildAudio(GameObject* menuPanel, GameObject* audioPanel, GameObject* settingsButton) {
    GameObject* holder = Obj("SoundManager");
    audio = holder->AddComponent<AudioManager>();
    // The default list supplies the names that tests pass to Playing, such as "bgMusic".
    audio->sounds = AudioManager::DefaultSounds();
    audio->victoryAudioClip = AudioManager::DefaultVictoryClips();
    audio->onIcon = Sprite::Create("SoundOn");
    audio->offIcon = Sprite::Create("SoundOff");
    audio->soundButton = ButtonObj("SoundButton", audioPanel->transform());
    audio->leftHandeButton = ButtonObj("LeftHandButton", audioPanel->transform());
    audio->rightHandeButton = ButtonObj("RightHandButton", audioPanel->transform());
    audio->AudioPanel = audioPanel;
    audio->menuPanel = menuPanel;
    audio->settingsButton = settingsButton;
  }

  void BuildPlayerAndRides() {
    GameObject* player = Obj("Player");
    // The player has two levels: cc->player is the outer object, while playerTranfrom and the
    // "Player" tag belong to the body inside it. Tests check the two separately, so they must not
    // be merged.
    GameObject* body = Obj("PlayerBody", player->transform());
    body->SetTag("Player");
    cc->player = player;
    cc->playerTranfrom = body->transform();
    cc->playerParent = Obj("PlayerParent");
    GameObject* board = Obj("SkateBoard");
    // A place away from the origin, so a board put back there differs from one reset to zero.
    board->transform()->SetPosition(Vector3(3, 0, 4));
    cc->rbSkateboard = board->AddComponent<Rigidbody>();
    cc->skateBoardTranfrom = board->transform();
    board->SetActive(false);
    GameObject* bike = Obj("Bike");
    bike->SetTag("Vehicle");
    bike->AddComponent<BikeControl>();
    cc->rbBike = bike->AddComponent<Rigidbody>();
    cc->bike = bike;
    GameObject* ridePosition = Obj("RidePosition", bike->transform());
    // A child of the bike, so this point 1.5 units to its side moves and turns with it.
    ridePosition->transform()->SetLocalPosition(Vector3(1.5f, 0, 0));
    cc->ridePosition = ridePosition;
    // No field holds these two points, so they are reached by name and the names must stay as they
    // are. Their coordinates all differ, which exposes a mixed-up axis.
    Obj("bikeAtPS")->transform()->SetPosition(Vector3(10, 3, 20));
    Obj("playerAtPS")->transform()->SetPosition(Vector3(-4, 0.5f, 7));
  }

  void BuildControls() {
    cc->playerController = Obj("PlayerControls");
    cc->bikeController = Obj("BikeControls");
    // The scene starts on foot: the bike controls are off, while the stick and the player controls
    // stay on.
    cc->bikeController->SetActive(false);
    cc->rightControl = Obj("RightControl");
    cc->leftControl = Obj("LeftControl");
    cc->leftNitro = Obj("LeftNitro");
    cc->rightNitro = Obj("RightNitro");
    cc->nitroBar = Obj("NitroBar");
    cc->mobileSingleStickControl = Obj("Stick");
    cc->settingsButton = Obj("SettingsButton");
    cc->bikeShopOpenButton = Obj("BikeShopOpenButton");
    cc->paintShopOpenButton = Obj("PaintShopOpenButton");
    // Kept in no field. The pause fixture finds RideOnButton by this name, so renaming it would
    // break that lookup.
    Obj("RideOnButton");
    Obj("StartMission");
  }

  void BuildModelsAndCameras() {
    // Only the first entry spells out std::pair, which fixes the type for the braces after it.
    // That works because these fields share one type; a field of another type needs its own
    // assignment.
    for (auto [field, name] : {std::pair{&ComponentsController::bikeUI, "BikeUI"},
                               {&ComponentsController::skateBoardController, "SkateBoardControls"},
                               {&ComponentsController::bikeCamera, "BikeCamera"},
                               {&ComponentsController::bikePlayer, "BikePlayer"},
                               {&ComponentsController::ridePlayer, "RidePlayer"},
                               {&ComponentsController::tpsPlayer, "TpsPlayer"},
                               {&ComponentsController::tpsRider, "TpsRider"},
                               {&ComponentsController::menuCamera, "MenuCamera"},
                               {&ComponentsController::playerCamera, "PlayerCamera"},
                               {&ComponentsController::water, "Water"},
                               {&ComponentsController::playerIcon, "PlayerIcon"},
                               {&ComponentsController::bikeIcon, "BikeIcon"},
                               {&ComponentsController::bikeLocationIcon, "BikeLocationIcon"}})
      (cc->*field) = Obj(name);
    cc->minMapForPlayer = Obj("MiniMapForPlayer");
    cc->minMapForVehicle = Obj("MiniMapForVehicle");
    cc->miniMapPanel = Obj("MiniMapPanel");
    // Starts under the on-foot holder; tests read its parent to see which holder the map belongs
    // to.
    cc->minMap = Obj("MiniMap", cc->minMapForPlayer->transform());
    // Kept in the fixture so that tests can read which transform the minimap follows.
    minimapCamera = Obj("MiniMapCamera")->AddComponent<MinimapCameraMover>();
  }

  void BuildPanels() {
    GameObject* menuPanel = Obj("MenuPanel");
    menuPanel->AddComponent<Image>();
    cc->menuPanel = menuPanel;
    cc->subMenuPanel = Obj("SubMenuPanel", menuPanel->transform());
    cc->reStartPanel = Obj("RestartPanel");
    cc->scorePanel = Obj("ScorePanel");
    cc->audioPanel = Obj("AudioPanel");
    cc->deafultInfoPanel = Obj("InfoPanel");
    GameObject* paintZone = Obj("PaintShopZone");
    paintZone->AddComponent<BoxCollider>()->SetIsTrigger(true);
    cc->paintShopZone = paintZone;
    GameObject* bikeShop = Obj("BikeShop");
    bikeShop->AddComponent<BoxCollider>()->SetIsTrigger(true);
    // The trigger collider sits on the parent BikeShop and the zone field holds its child, whereas
    // PaintShopZone carries its collider itself.
    cc->bikeShopZone = Obj("BikeShopZone", bikeShop->transform());
    for (int i = 0; i < 3; ++i) cc->starIconList.emplace_back(ImageObj("Star" + std::to_string(i)));
    cc->fadeImage = ImageObj("FadeImage");
    cc->missionPauseImage = ImageObj("MissionPauseImage");
    cc->gameStatus = TextObj("GameStatus");
    cc->missionStatus = TextObj("MissionStatus");
    cc->failResaon = TextObj("FailReason");
    cc->nitroValue = TextObj("NitroValue");
    GameObject* tutorialRoot = Obj("TutorialRoot");
    tutorial = tutorialRoot->AddComponent<TutorialPanelController>();
    // Three pages make 2 the last index, which the tutorial tests rely on.
    for (int i = 0; i < 3; ++i)
      tutorial->tPanels.emplace_back(Obj("Page" + std::to_string(i), tutorialRoot->transform()));
    // The root is both the controller's own object and the panel it hides, so closing the tutorial
    // switches its controller's object off too.
    tutorial->tPanelParent = tutorialRoot;
    // The same panel the game controller holds, so opening it through cc also changes what the
    // tutorial sees when it closes.
    tutorial->audioPanel = cc->audioPanel;
    cc->tPanelParent = tutorialRoot;
  }

  void Build() {
    // The controller comes first because the later steps write into its fields. Audio follows the
    // panels and controls it is given, and the extras come last so that they can refer to anything
    // in the city.
    cc = Obj("GameController")->AddComponent<ComponentsController>();
    BuildPlayerAndRides();
    BuildControls();
    BuildModelsAndCameras();
    BuildPanels();
    BuildAudio(cc->menuPanel, cc->audioPanel, cc->settingsButton);
    BuildExtras();
  }
};

}  // namespace hs::game::test
