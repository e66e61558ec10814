// Input: what sources set becomes the next frame's state, with down/up edges; axes hold; touch
// phases; the mouse; key names.
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

namespace hs {
namespace {

// Input is global state, so it is reset both before and after each test; a key left held would
// otherwise show up in the next one.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    Log::Clear();
    Log::SetEcho(false);
  }
  void TearDown() override {
    Input::Reset();
    Log::SetEcho(true);
  }
};

// One row: what the source does before each frame, and the "held down up" seen in each frame.
struct DigitalCase {
  const char* name;
  // One inner list per frame, its values set in order before that frame begins. An empty list
  // means the source reports nothing and the control keeps its state.
  std::vector<std::vector<bool>> setsBeforeFrame;
  // One entry per frame, so it needs as many entries as setsBeforeFrame.
  std::vector<std::string> seen;
};

// Packs the three answers into one word: "HD-" is held and just pressed, "--U" is just released.
std::string Seen(bool held, bool down, bool up) {
  return std::string(held ? "H" : "-") + (down ? "D" : "-") + (up ? "U" : "-");
}

TEST_F(InputTest, DigitalControlsGiveEdgesOnTheNextFrame) {
  // In the tap row, press and release both arrive before the first frame. That frame shows only
  // the press, "HD-", and the release waits for the second, "--U", so a quick tap is not lost.
  const DigitalCase cases[] = {
      {"hold", {{true}, {}, {}, {false}, {}}, {"HD-", "H--", "H--", "--U", "---"}},
      {"tap between two frames", {{true, false}, {}, {}}, {"HD-", "--U", "---"}},
      {"press = down one frame, up the next", {{true}, {false}, {}}, {"HD-", "--U", "---"}},
      {"repeated downs while held", {{true}, {true}, {false}}, {"HD-", "H--", "--U"}},
      {"nothing", {{}, {}}, {"---", "---"}},
  };
  // The same behaviour for every kind of digital control.
  const struct {
    const char* kind;
    // Each kind wraps its setter and its three readers, so the same rows run against all of them.
    std::function<void(bool)> set;
    std::function<std::string()> read;
  } kinds[] = {
      {"key", [](bool d) { Input::SetKey(KeyCode::R, d); },
       [] { return Seen(Input::GetKey(KeyCode::R), Input::GetKeyDown(KeyCode::R), Input::GetKeyUp(KeyCode::R)); }},
      {"button", [](bool d) { Input::SetButton("Jump", d); },
       [] { return Seen(Input::GetButton("Jump"), Input::GetButtonDown("Jump"), Input::GetButtonUp("Jump")); }},
      {"virtual button", [](bool d) { Input::SetVirtualButton("Ride", d); },
       [] {
         return Seen(Input::GetVirtualButton("Ride"), Input::GetVirtualButtonDown("Ride"),
                     Input::GetVirtualButtonUp("Ride"));
       }},
      {"mouse button", [](bool d) { Input::SetMouseButton(0, d); },
       [] { return Seen(Input::GetMouseButton(0), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0)); }},
  };
  for (const auto& kind : kinds)
    for (const auto& c : cases) {
      // Each pairing of kind and row starts from idle, whatever the row before left held.
      Input::Reset();
      std::vector<std::string> seen;
      for (const auto& sets : c.setsBeforeFrame) {
        for (bool down : sets) kind.set(down);
        // Read after setting but before BeginFrame: the answer must still be that of the previous
        // frame, or idle if there was none.
        EXPECT_EQ(kind.read(), seen.empty() ? "---" : seen.back()) << "set state must wait for BeginFrame";
        Input::BeginFrame();
        seen.push_back(kind.read());
      }
      EXPECT_EQ(seen, c.seen) << kind.kind << ": " << c.name;
    }
}

TEST_F(InputTest, UnknownControlsReadAsIdle) {
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetButton("Nothing"));
  EXPECT_FALSE(Input::GetVirtualButtonDown("Nothing"));
  // Mouse button numbers outside the range, above or below, read as not held.
  EXPECT_FALSE(Input::GetMouseButton(7));
  EXPECT_FALSE(Input::GetMouseButtonDown(-1));
  EXPECT_EQ(Input::GetAxis("Nothing"), 0);
  Input::SetMouseButton(9, true);  // ignored, not a crash
}

TEST_F(InputTest, AxesHoldTheirValueUntilChanged) {
  Input::SetAxis("Horizontal", 0.5f);
  Input::SetVirtualAxis("StickX", -1);
  // Axes wait for BeginFrame just as buttons do.
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
  Input::BeginFrame();
  // Nothing is set again during these three frames; the value stays because nobody changed it.
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.5f);
    EXPECT_EQ(Input::GetVirtualAxis("StickX"), -1);
    Input::BeginFrame();
  }
  // An axis does not spring back by itself: the source has to report the 0.
  Input::SetAxis("Horizontal", 0);
  Input::BeginFrame();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

// Writes the current touches as "finger:phase(dx,dy)", separated by spaces, in index order. Deltas
// are cut to whole numbers, which is exact for the positions used in these tests.
std::string Phases() {
  // Indexed by the value of the phase, so the order must match TouchPhase.
  static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  std::string out;
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch t = Input::GetTouch(i);
    out += (out.empty() ? "" : " ") + std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)] + "(" +
           std::to_string(static_cast<int>(t.deltaPosition.x)) + "," +
           std::to_string(static_cast<int>(t.deltaPosition.y)) + ")";
  }
  return out;
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesWithDeltas) {
  Input::SetTouch(0, {100, 100}, TouchPhase::Began);
  Input::BeginFrame();
  EXPECT_EQ(Phases(), "0:Began(0,0)");
  // The delta counts from the position in the previous frame: 130 - 100 = 30 and 90 - 100 = -10.
  Input::SetTouch(0, {130, 90}, TouchPhase::Moved);
  Input::SetTouch(1, {500, 500}, TouchPhase::Began);
  Input::BeginFrame();
  EXPECT_EQ(Phases(), "0:Moved(30,-10) 1:Began(0,0)");
  // No reports before this frame, so both fingers stay down and become stationary with a zero
  // delta.
  Input::BeginFrame();
  EXPECT_EQ(Phases(), "0:Stationary(0,0) 1:Stationary(0,0)");
  Input::SetTouch(0, {140, 90}, TouchPhase::Ended);
  // An ended touch is still listed for this one frame, with its last move of 10. In the next it is
  // gone and finger 1 moves up to index 0.
  Input::BeginFrame();
  EXPECT_EQ(Phases(), "0:Ended(10,0) 1:Stationary(0,0)");
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(140, 90));
  Input::BeginFrame();
  EXPECT_EQ(Phases(), "1:Stationary(0,0)");
}

TEST_F(InputTest, ATapWithinOneFrameStillBeginsThenEnds) {
  // Three reports before one frame. The first frame shows the start at (10, 20), the second the
  // end, with the move folded into its delta: 12 - 10 = 2.
  Input::SetTouch(3, {10, 20}, TouchPhase::Began);
  Input::SetTouch(3, {12, 20}, TouchPhase::Moved);
  Input::SetTouch(3, {12, 20}, TouchPhase::Ended);
  Input::BeginFrame();
  EXPECT_EQ(Phases(), "3:Began(0,0)");
  Input::BeginFrame();
  EXPECT_EQ(Phases(), "3:Ended(2,0)");
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, StrayTouchReportsAndBadIndicesAreHarmless) {
  // A finger that has not begun cannot move or end, so neither report creates a touch.
  Input::SetTouch(5, {1, 1}, TouchPhase::Moved);  // never went down
  Input::SetTouch(6, {1, 1}, TouchPhase::Ended);
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  // There are no touches at all, so the index is out of range: a default touch comes back and the
  // log names the call.
  const Touch t = Input::GetTouch(2);
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_NE(Log::Joined().find("GetTouch"), std::string::npos);
}

TEST_F(InputTest, MousePositionArrivesWithTheFrame) {
  Input::SetMousePosition({640, 360});
  EXPECT_EQ(Input::mousePosition(), Vector3(0, 0, 0));
  Input::BeginFrame();
  // The position is a Vector3 whose z stays 0.
  EXPECT_EQ(Input::mousePosition(), Vector3(640, 360, 0));
}

TEST_F(InputTest, ScreenSizeDefaultsToTheReferenceResolutionAndAppliesAtOnce) {
  EXPECT_EQ(Input::screenSize(), Vector2(1280, 720));
  // No BeginFrame follows: unlike keys and axes, the screen size does not wait for a frame.
  Input::SetScreenSize({1920, 1080});
  EXPECT_EQ(Input::screenSize(), Vector2(1920, 1080));
}

TEST_F(InputTest, KeyNames) {
  // Names are case-sensitive, so "escape" gives None. Digits are known by the bare figure and by
  // the Alpha name.
  const struct {
    const char* name;
    KeyCode key;
  } cases[] = {{"Escape", KeyCode::Escape},
               {"R", KeyCode::R},
               {"PageUp", KeyCode::PageUp},
               {"UpArrow", KeyCode::UpArrow},
               {"LeftShift", KeyCode::LeftShift},
               {"Space", KeyCode::Space},
               {"A", KeyCode::A},
               {"Z", KeyCode::Z},
               {"0", KeyCode::Alpha0},
               {"9", KeyCode::Alpha9},
               {"Alpha5", KeyCode::Alpha5},
               {"escape", KeyCode::None},
               {"", KeyCode::None},
               {"F13", KeyCode::None}};
  for (const auto& c : cases) EXPECT_EQ(Input::KeyFromName(c.name), c.key) << c.name;
}

TEST_F(InputTest, TheSystemMakesSetStateCurrentAtTheStartOfEachFrame) {
  InputSystem system;
  Engine::AddSystem(&system);
  Input::SetKey(KeyCode::Space, true);
  // Nothing here calls BeginFrame directly; the registered system has to do it as part of the
  // frame.
  Engine::Frame(0.02f);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  Engine::Frame(0.02f);
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  // The second frame has no new report: the key is still held, but its edge lasted one frame only.
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  // The system is a local and must be taken out before it goes out of scope.
  Engine::RemoveSystem(&system);
  Engine::Shutdown();
}

}  // namespace
}  // namespace hs
