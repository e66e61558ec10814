// The menus played by key and pad events through the desktop's input, on the real scenes: the
// focus moves through and presses the buttons of the start menu, the tutorial, the pause menu
// and the settings, the arrows drive the game when no menu is up, the pause hint goes with the
// pause, and a rebound key is stored and read back by a new session.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/desktop/BackPressHint.h"
#include "app/desktop/DesktopInput.h"
#include "app/desktop/InputMap.h"
#include "controller/ComponentsController.h"
#include "controller/GamePlayController.h"
#include "platform/input/ControlScheme.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/services/device/Device.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInputSystem.h"
#include "platform/ui/UiNavigation.h"
#include "scenes/SceneCatalog.h"
#include "tests/support/SceneFixture.h"

namespace hs {
namespace {

using game::ComponentsController;
using game::GamePlayController;

// The fixture turns made-up SDL events into game input: Send hands an event to input_, and the
// next Frame lets the scene act on it. A test therefore has to run a frame after an event before
// it checks the result.
class MenuKeysTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    AddSystem(&inputSystem_);
    AddSystem(&ui_);
    AddSystem(&physics_);
    scenes::RegisterGameScenes();
    InputMap::InstallScheme();
    Input::SetScreenSize({1280, 720});
    input_.SetScreen(1280, 720, 1, 1);
  }
  // Input, preferences, the quit request, the focus and the control scheme are static state that
  // outlives a scene. Clearing them keeps one test's bindings or quit request out of the next.
  void ResetOutside() override {
    Input::Reset();
    Prefs::DeleteAll();
    Device::Reset();
    UiNavigation::Clear();
    ControlScheme::Reset();
  }
  void Send(const SDL_Event& e) { input_.Handle(e, false, false); }
  // Only the scancode and the modifiers are filled in; the rest of the event stays zero, so it
  // never counts as a key repeat.
  void Key(SDL_Scancode code, bool down, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    Send(e);
  }
  // A key pressed and let go with a frame in between, then a frame for what it did.
  void Tap(SDL_Scancode code, Uint16 mod = 0) {
    Key(code, true, mod);
    Frame();
    Key(code, false, mod);
    Frame();
  }
  // The same event serves for press and release: only its type changes, so both name the same
  // button.
  void Pad(SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(button);
    Send(e);
    Frame();
    e.type = SDL_CONTROLLERBUTTONUP;
    Send(e);
    Frame();
  }
  void Frame() {
    // The axes go out before the frame runs, so the scene reads the values that belong to the
    // events sent just before.
    input_.PublishAxes();
    Frames(1);
  }
  // An empty string means that nothing has the focus, which the tests compare against while the
  // player walks.
  static std::string Focused() {
    Button* b = UiNavigation::focused();
    return b ? b->gameObject()->name() : "";
  }
  static ComponentsController* Components() { return FindObjectOfType<ComponentsController>(); }
  static GamePlayController* Pause() { return FindObjectOfType<GamePlayController>(); }
  // An empty reference counts as inactive and is tested first, so the call is not made on it.
  static bool Active(const Ref<GameObject>& g) { return g && g->activeInHierarchy(); }

  // The city's start menu, played by keys to the end of the tutorial.
  void PlayByKeys() {
    // gtest's ASSERT macros need a function that returns void. A failed one leaves only this
    // helper, and the calling test goes on.
    Load("Main_Scene");
    Play(5);  // the loading cover has gone
    Tap(SDL_SCANCODE_DOWN);
    ASSERT_EQ(Focused(), "PlayButton") << "a menu's own buttons take the focus first";
    Tap(SDL_SCANCODE_RETURN);
    ASSERT_TRUE(Components()->isGameRunning);
    ASSERT_TRUE(Active(Components()->tPanelParent));
    Tap(SDL_SCANCODE_ESCAPE);  // the tutorial's close button
    ASSERT_FALSE(Active(Components()->tPanelParent));
  }

  DesktopInput input_;

 private:
  InputSystem inputSystem_;
  UiInputSystem ui_;
  PhysicsSystem physics_;
};

TEST_F(MenuKeysTest, ArrowsAndEnterPlayTheMenusAndDriveOnlyWhenNoMenuIsUp) {
  PlayByKeys();

  // Key and Frame are used instead of Tap because the axis has to be read while the key is still
  // held.
  Key(SDL_SCANCODE_UP, true);
  Frame();
  EXPECT_GT(Input::GetAxis("Vertical"), 0) << "no menu up: the arrows walk";
  EXPECT_EQ(Focused(), "");
  Key(SDL_SCANCODE_UP, false);
  Frame();

  // Pausing takes two presses: the first only puts up the hint, the second opens the panel.
  Tap(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(BackPressHint::Current(), "Press Esc again to pause");
  Tap(SDL_SCANCODE_ESCAPE);
  ASSERT_TRUE(Active(Pause()->subMenuPanel));
  EXPECT_EQ(BackPressHint::Current(), "") << "the hint goes with the pause";
  Key(SDL_SCANCODE_DOWN, true);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0) << "a menu up: the arrows are the menu's";
  Key(SDL_SCANCODE_DOWN, false);
  // The Down press that was held for the axis check has also given the focus to the first button,
  // so the walk below starts from there.
  EXPECT_EQ(Focused(), "ResumeButton");
  // Three presses make two moves: Resume to Replay, Replay to Quit, and the third stays on Quit
  // because the arrows stop at the last button.
  const char* const downwards[] = {"ReplayButton", "QuitButton", "QuitButton"};
  for (const char* name : downwards) {
    Tap(SDL_SCANCODE_DOWN);
    EXPECT_EQ(Focused(), name);
  }
  Tap(SDL_SCANCODE_TAB);
  EXPECT_EQ(Focused(), "ResumeButton") << "Tab goes round";
  Tap(SDL_SCANCODE_TAB, KMOD_LSHIFT);
  EXPECT_EQ(Focused(), "QuitButton") << "Shift+Tab goes back";
  // From Quit, two presses go over Replay to Resume, which Enter then presses.
  Tap(SDL_SCANCODE_UP);
  Tap(SDL_SCANCODE_UP);
  Tap(SDL_SCANCODE_RETURN);
  EXPECT_FALSE(Active(Pause()->subMenuPanel)) << "resumed";
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(BackPressHint::Current(), "") << "the hint does not come back after the pause";
}

TEST_F(MenuKeysTest, TabReachesThePlayScreensButtonsAndThePadWorksTheSettings) {
  PlayByKeys();
  // With no menu up the arrows walk, so Tab is what brings the focus to a button of the play
  // screen.
  Tap(SDL_SCANCODE_TAB);
  EXPECT_EQ(Focused(), "SettingsButton");
  Pad(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(Active(Components()->audioPanel));
  Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(Focused(), "GAMETab");
  Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(Focused(), "CONTROLSTab");
  Pad(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(Components()->audioPanel->transform()->Find("ControlsPage")->gameObject()->activeSelf());
  Pad(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(Active(Components()->audioPanel)) << "B closes the panel";
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(MenuKeysTest, QuitFromThePauseMenuAsksTheProgramToEnd) {
  PlayByKeys();
  Tap(SDL_SCANCODE_ESCAPE);
  Tap(SDL_SCANCODE_ESCAPE);
  // Nothing is focused when the menu opens, so the first press lands on Resume, the second on
  // Replay and the third on Quit.
  for (int i = 0; i < 3; ++i) Tap(SDL_SCANCODE_DOWN);
  ASSERT_EQ(Focused(), "QuitButton");
  Tap(SDL_SCANCODE_RETURN);
  // The request is only recorded here, so the test can read it back.
  EXPECT_TRUE(Device::QuitRequested());
}

// Adds a preference store in a real file, so that a test can close it and read the bindings back
// as a later session would.
class RemapTest : public MenuKeysTest {
 protected:
  void TearDown() override {
    MenuKeysTest::TearDown();
    // Prefs was given a bare pointer to store_, so it is unbound before the fixture destroys the
    // store, and before the directory goes.
    Prefs::Bind(nullptr);
    std::filesystem::remove_all(dir_);
  }
  // A store on disk, as a session opens it.
  void OpenStore() {
    std::string notice;
    // The assignment below destroys a store opened earlier, so Prefs must let go of it first.
    Prefs::Bind(nullptr);
    store_ = PreferenceStore::Open((dir_ / "prefs.sqlite").string(), &notice);
    Prefs::Bind(store_.get());
  }
  // Slots are found by name on the controls page: the action, then Key1, Key2 or Pad.
  // "forwardKey2" is therefore keys[1] of "forward".
  static Button* Slot(const std::string& name) {
    Transform* page = Components()->audioPanel->transform()->Find("ControlsPage");
    return page->Find(name)->gameObject()->GetComponent<Button>();
  }
  // The process id keeps test processes that run at the same time out of each other's files.
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() / ("hs_remap_" + std::to_string(::getpid()));
  std::unique_ptr<PreferenceStore> store_;
};

TEST_F(RemapTest, AReboundKeyIsStoredRefusedTwiceAndReadBackByTheNextSession) {
  std::filesystem::create_directories(dir_);
  OpenStore();
  // SetUp installed the scheme before this store was bound, so it is installed again with the
  // store in place.
  InputMap::InstallScheme();
  PlayByKeys();
  Components()->EnableSettingsPanel();
  Frame();
  Components()->audioPanel->transform()->Find("CONTROLSTab")->gameObject()->GetComponent<Button>()->Click();
  Frame();

  // Clicking a slot makes it wait for a key, and the next key pressed becomes its binding.
  Slot("nitroKey1")->Click();
  Frame();
  Tap(SDL_SCANCODE_N);
  EXPECT_EQ(ControlScheme::Find("nitro")->keys[0], "N");
  Slot("forwardKey2")->Click();
  Tap(SDL_SCANCODE_N);
  EXPECT_EQ(ControlScheme::Find("forward")->keys[1], "W") << "a key in use is refused";
  EXPECT_EQ(ControlScheme::message(), "N is already used for Nitro");
  EXPECT_EQ(
      Components()->audioPanel->transform()->Find("ControlsPage/Message")->gameObject()->GetComponent<Text>()->text(),
      "N is already used for Nitro");
  // Pad buttons are refused in the same way: Y is taken, so the horn keeps PadX.
  Slot("hornPad")->Click();
  Pad(SDL_CONTROLLER_BUTTON_Y);
  EXPECT_EQ(ControlScheme::Find("horn")->pad, "PadX") << "Y works the camera view";

  // A new session: the store reopened from its file, the table installed again.
  ControlScheme::Reset();
  // Reset has dropped the bindings held in memory, so the N found below can only come from the
  // file.
  OpenStore();
  InputMap::InstallScheme();
  EXPECT_EQ(ControlScheme::Find("nitro")->keys[0], "N");
  // The game still asks for LeftShift; the input map reports N as that key now that N is bound to
  // the nitro.
  Key(SDL_SCANCODE_N, true);
  Frame();
  EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift)) << "N fires the nitro";
  Key(SDL_SCANCODE_N, false);
  Frame();
  EXPECT_TRUE(InputMap::ForScancode(SDL_SCANCODE_LSHIFT).key == KeyCode::LeftShift) << "an unbound key reports itself";

  // The order matters: the defaults are restored while the store is bound, then memory is cleared
  // and the file reopened. Had they not been stored, N would come back here.
  ControlScheme::ResetToDefaults();
  ControlScheme::Reset();
  OpenStore();
  InputMap::InstallScheme();
  EXPECT_EQ(ControlScheme::Find("nitro")->keys[0], "LeftShift") << "the defaults are stored too";
}

}  // namespace
}  // namespace hs
