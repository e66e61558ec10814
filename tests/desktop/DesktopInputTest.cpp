// The desktop's input sources, fed synthetic SDL events (no display needed): the control table,
// shared holds, axes that leave other sources alone, pointer coordinates and finger numbering.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/desktop/DesktopInput.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInputSystem.h"
#include "platform/ui/VirtualButton.h"

namespace hs {
namespace {

// The key symbol stays zero, so these tests hold only if the lookup goes by scancode, the key's
// physical place.
SDL_Event KeyEvent(SDL_Scancode code, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  return e;
}

SDL_Event PadButton(SDL_GameControllerButton button, bool down, SDL_JoystickID pad = 0) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}

SDL_Event PadAxis(SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = value;
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, with y running down from the top.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class DesktopInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Input is static, so keys or touches held by an earlier test would otherwise still be there.
    Input::Reset();
    input.SetScreen(1280, 720, 1, 1);
  }
  void Send(const SDL_Event& e, bool keyboardTaken = false) { input.Handle(e, keyboardTaken, false); }
  // What the next frame reads.
  void NextFrame() {
    // The axes go in before the frame begins, so that the frame reads the values of the events
    // just sent.
    input.PublishAxes();
    Input::BeginFrame();
  }
  DesktopInput input;
};

// One key can feed two outputs: F is both a key and "Ride", Space both a key and "Jump". Releasing
// F must give "Ride" its up edge without disturbing the "Jump" that Space still holds.
TEST_F(DesktopInputTest, KeysReportTheirKeyAndTheGameInputsOfTheTable) {
  Send(KeyEvent(SDL_SCANCODE_F, true));
  Send(KeyEvent(SDL_SCANCODE_SPACE, true));
  Send(KeyEvent(SDL_SCANCODE_H, true));
  Send(KeyEvent(SDL_SCANCODE_ESCAPE, true));
  Send(KeyEvent(SDL_SCANCODE_Q, true));
  NextFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::F));
  EXPECT_TRUE(Input::GetVirtualButtonDown("Ride"));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetButton("Jump"));
  EXPECT_TRUE(Input::GetVirtualButton("Horn"));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Q));
  Send(KeyEvent(SDL_SCANCODE_F, false));
  NextFrame();
  EXPECT_TRUE(Input::GetVirtualButtonUp("Ride"));
  EXPECT_TRUE(Input::GetButton("Jump"));
}

// Up and W both push Vertical to 1 and together still give 1, not 2. Releasing W leaves Up's push
// in place. Left and D then pull Horizontal to -1 and +1, which cancel to 0.
TEST_F(DesktopInputTest, ArrowsAndLettersShareAxesAndClampTogether) {
  Send(KeyEvent(SDL_SCANCODE_UP, true));
  Send(KeyEvent(SDL_SCANCODE_W, true));
  Send(KeyEvent(SDL_SCANCODE_LEFT, true));
  NextFrame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1);
  EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
  Send(KeyEvent(SDL_SCANCODE_W, false));
  NextFrame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
  Send(KeyEvent(SDL_SCANCODE_UP, false));
  Send(KeyEvent(SDL_SCANCODE_D, true));
  NextFrame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
}

// "Jump" has two holders here, Space and pad button B, and ends when the last one lets go.
TEST_F(DesktopInputTest, AKeyAndAPadButtonOnOneInputDoNotReleaseEachOther) {
  Send(KeyEvent(SDL_SCANCODE_SPACE, true));
  Send(PadButton(SDL_CONTROLLER_BUTTON_B, true));
  Send(KeyEvent(SDL_SCANCODE_SPACE, false));
  NextFrame();
  EXPECT_TRUE(Input::GetButton("Jump"));
  Send(PadButton(SDL_CONTROLLER_BUTTON_B, false));
  NextFrame();
  EXPECT_FALSE(Input::GetButton("Jump"));
  Send(PadButton(SDL_CONTROLLER_BUTTON_A, true));
  NextFrame();
  EXPECT_TRUE(Input::GetVirtualButtonDown("Ride"));
}

// PublishAxes writes an axis when the keys or sticks have changed it. Right sets 1, another source
// then writes 0.25, and the next publish leaves that alone because Right is merely still held. Its
// release is a change, so 0 is written.
TEST_F(DesktopInputTest, UnchangedKeysAndSticksLeaveAnAxisToOtherSources) {
  Send(KeyEvent(SDL_SCANCODE_RIGHT, true));
  NextFrame();
  Input::SetAxis("Horizontal", 0.25f);
  NextFrame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.25f);
  Send(KeyEvent(SDL_SCANCODE_RIGHT, false));
  NextFrame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
}

TEST_F(DesktopInputTest, SticksAndTriggersDriveTheAxesPastTheirDeadZone) {
  // About 9% of full travel (3000 of 32767), which has to count as rest.
  Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 3000));
  NextFrame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
  Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
  Send(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
  NextFrame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
  // The triggers oppose each other on Vertical: right gives +1, left -1, so both fully pressed
  // make 0.
  Send(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767));
  NextFrame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
}

// A press made while the console has the keyboard is dropped, but a release still gets through.
// Otherwise H, pressed before the console took over, would sound the horn for good.
TEST_F(DesktopInputTest, TheConsoleKeepsKeyPressesButNotReleases) {
  Send(KeyEvent(SDL_SCANCODE_H, true));
  Send(KeyEvent(SDL_SCANCODE_R, true), true);
  NextFrame();
  EXPECT_TRUE(Input::GetVirtualButton("Horn"));
  EXPECT_FALSE(Input::GetKey(KeyCode::R));
  Send(KeyEvent(SDL_SCANCODE_H, false), true);
  NextFrame();
  EXPECT_FALSE(Input::GetVirtualButton("Horn"));
}

// Opening the console lets go of everything; a key still held when it closes is taken up
// again, except the key that closed it.
TEST_F(DesktopInputTest, KeysHeldThroughTheConsoleWorkAgainWhenItCloses) {
  Send(KeyEvent(SDL_SCANCODE_W, true));
  NextFrame();
  input.ReleaseAll();
  NextFrame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
  // Indexed by scancode with 1 for a held key, the form SDL_GetKeyboardState returns.
  Uint8 state[SDL_NUM_SCANCODES] = {};
  state[SDL_SCANCODE_W] = 1;
  state[SDL_SCANCODE_ESCAPE] = 1;
  state[SDL_SCANCODE_GRAVE] = 1;
  input.PressHeldKeys(state, SDL_NUM_SCANCODES, SDL_SCANCODE_ESCAPE);
  NextFrame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape)) << "the closing key must not reach the game";
  // One release is enough to bring the axis back to 0, so the hold taken up again must count once,
  // not on top of the one from before the console.
  Send(KeyEvent(SDL_SCANCODE_W, false));
  NextFrame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
}

// The mouse is scaled by 2 and then flipped: x is 100 * 2 = 200, y is 720 - 20 * 2 = 680. Fingers
// are fractions of the pixel size, so x is 0.5 * 1280 = 640 and y is (1 - 0.25) * 720 = 540.
TEST_F(DesktopInputTest, PointersArriveInPixelsFromTheBottomLeft) {
  input.SetScreen(1280, 720, 2, 2);
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 100;
  move.motion.y = 20;
  Send(move);
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 100;
  press.button.y = 20;
  Send(press);
  // SDL also reports touches as mouse events under this id. Taking them would count a finger
  // twice; here it would move the mouse to x 10.
  SDL_Event synthetic = move;
  synthetic.motion.which = SDL_TOUCH_MOUSEID;
  synthetic.motion.x = 5;
  Send(synthetic);
  Send(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
  NextFrame();
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 200);
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 680);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 640);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 540);
}

// Fingers 501 and 502 become 0 and 1. Lifting 501 frees 0, which 503 then takes, while 502 keeps
// its number although it is now the older touch.
TEST_F(DesktopInputTest, FingersTakeTheLowestFreeNumber) {
  Send(Finger(SDL_FINGERDOWN, 501, 0.1f, 0.1f));
  Send(Finger(SDL_FINGERDOWN, 502, 0.2f, 0.2f));
  NextFrame();
  Send(Finger(SDL_FINGERUP, 501, 0.1f, 0.1f));
  NextFrame();
  Send(Finger(SDL_FINGERDOWN, 503, 0.3f, 0.3f));
  NextFrame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
}

// The whole way from SDL events to the interface: a canvas with a button near the top-left
// corner and an on-screen "Ride" button near the bottom-right one, at the reference resolution.
class DesktopPointerTest : public DesktopInputTest {
 protected:
  void SetUp() override {
    DesktopInputTest::SetUp();
    // Matches the size given to DesktopInput, so that pointer positions and the canvas layout
    // share one pixel space.
    Input::SetScreenSize(Vector2(1280, 720));
    // The builder captures the fixture and fills in `button`, which is null until the scene is
    // built. TearDown clears the registration so that it cannot outlive the fixture.
    SceneManager::Register("DesktopPointerTest", [this](Scene& scene) {
      GameObject* canvas = scene.CreateGameObject("Canvas");
      canvas->AddComponent<Canvas>();
      button = Place(canvas, "Button", {0, 1}, {20, -20})->AddComponent<Button>();
      Place(canvas, "Ride", {1, 0}, {-20, 20})->AddComponent<VirtualButton>()->SetButtonName("Ride");
    });
    Engine::AddSystem(&inputSystem);
    Engine::AddSystem(&uiSystem);
    SceneManager::LoadScene("DesktopPointerTest");
  }
  // The engine holds the addresses of the two system members, so they must be taken out before the
  // fixture is destroyed. Shutdown comes first, while both are still registered.
  void TearDown() override {
    Engine::Shutdown();
    Engine::RemoveSystem(&uiSystem);
    Engine::RemoveSystem(&inputSystem);
    SceneManager::ClearRegistrations();
  }
  // Anchor and pivot are the same corner, so the offset is the gap between that corner of the
  // element and the canvas's. "Button" covers x 20 to 120 and, from the top, y 20 to 120; "Ride"
  // covers x 1160 to 1260 and y 600 to 700.
  static GameObject* Place(GameObject* canvas, const std::string& name, Vector2 anchor, Vector2 offset) {
    GameObject* g = GameObject::Create(name, canvas->transform());
    auto* r = g->AddComponent<RectTransform>();
    r->SetAnchors(anchor, anchor);
    r->SetPivot(anchor);
    r->SetAnchoredPosition(offset);
    r->SetSizeDelta({100, 100});
    g->AddComponent<Image>();
    return g;
  }
  void Frame() {
    input.PublishAxes();
    // Runs the registered systems too, which NextFrame does not.
    Engine::Frame(1.f / 60);
  }
  // SDL_Event is a union whose motion and button parts are laid out differently, so the part
  // filled in must fit the type.
  void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    Send(e);
  }
  InputSystem inputSystem;
  UiInputSystem uiSystem;
  Button* button = nullptr;
};

TEST_F(DesktopPointerTest, AMouseClickOnAButtonClicksItAndAClickBesideItDoesNot) {
  Mouse(SDL_MOUSEBUTTONDOWN, 70, 70);  // window coordinates: y runs down from the top
  Frame();
  Mouse(SDL_MOUSEBUTTONUP, 70, 70);
  Frame();
  EXPECT_EQ(button->clickCount(), 1u);
  // Same x, but 70 from the bottom. If y were not flipped, 650 would land inside the button, which
  // spans 600 to 700 counted from the bottom.
  Mouse(SDL_MOUSEBUTTONDOWN, 70, 650);
  Frame();
  Mouse(SDL_MOUSEBUTTONUP, 70, 650);
  Frame();
  EXPECT_EQ(button->clickCount(), 1u);
}

TEST_F(DesktopPointerTest, AFingerOnTheOnScreenButtonHoldsItUntilLifted) {
  // Pixel (1200, 650) from the top left, inside "Ride".
  Send(Finger(SDL_FINGERDOWN, 77, 1200.f / 1280, 650.f / 720));
  Frame();
  // A second frame gives the hold time to travel from the on-screen button back into Input,
  // whatever order the two happen in within a frame.
  Frame();
  EXPECT_TRUE(Input::GetVirtualButton("Ride"));
  Send(Finger(SDL_FINGERUP, 77, 1200.f / 1280, 650.f / 720));
  Frame();
  Frame();
  EXPECT_FALSE(Input::GetVirtualButton("Ride"));
}

}  // namespace
}  // namespace hs
