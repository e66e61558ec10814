// Pointer events: clicks from press and release, bubbling to the nearest handler, drags that
// cancel clicks, enter and exit; the on-screen virtual button and stick driven by touches.
#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInputSystem.h"
#include "platform/ui/VirtualButton.h"
#include "platform/ui/VirtualJoystick.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace hs::test {
namespace {

// Sets up a 200x80 button in the centre, above a background that fills the canvas. A press beside
// the button therefore lands on a graphic without a handler instead of on nothing. Tests read
// clicks to see how often the button fired.
class PointerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    With<Image>(Element("Background", {0, 0}, {1280, 720}));
    RectTransform* r = Element("PlayButton", {0, 0}, {200, 80});
    With<Image>(r);
    button = With<Button>(r);
    button->AddListener([this] { ++clicks; });
  }
  // Press and release of the mouse pointer at two points.
  static void Tap(Vector2 down, Vector2 up) {
    // No PointerMove is sent between the two calls, so the release point alone tells the events
    // where the pointer went.
    UiEvents::PointerDown(-1, down);
    UiEvents::PointerUp(-1, up);
  }
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(PointerTest, PressAndReleaseOverTheSameButtonClicks) {
  // The button reaches 100 units sideways and 40 up and down from the centre. The second row
  // therefore stays on it despite a 180 unit shift, while 300 is well outside.
  const struct {
    const char* name;
    Vector2 down, up;
    int clicks;
  } cases[] = {
      {"on it", Centre(), Centre(), 1},
      {"moved within it", Centre(-90, 0), Centre(90, 30), 1},
      {"released elsewhere", Centre(), Centre(300, 0), 0},
      {"pressed elsewhere", Centre(300, 0), Centre(), 0},
  };
  for (const auto& c : cases) {
    // The counter belongs to the fixture and would otherwise add up over the rows.
    clicks = 0;
    Tap(c.down, c.up);
    EXPECT_EQ(clicks, c.clicks) << c.name;
  }
}

TEST_F(PointerTest, AChildGraphicPassesTheClickToItsButton) {
  Text* label = With<Text>(Element("Label", button->transform(), {0, 0}, {180, 40}));
  // Makes sure the label, not the button's own image, takes the hit; otherwise the test would not
  // show the click travelling up to the parent.
  ASSERT_EQ(UiEvents::Raycast(Centre()), label);
  Tap(Centre(), Centre());
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AButtonThatCannotBeUsedIgnoresTaps) {
  button->SetInteractable(false);
  Tap(Centre(), Centre());
  // Made usable again first, so that the second tap is stopped by the disabled component alone.
  button->SetInteractable(true);
  button->SetEnabled(false);
  Tap(Centre(), Centre());
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, DraggingAScrollListDoesNotClickItsItems) {
  RectTransform* view = Element("List", {0, -250}, {400, 100});
  With<Image>(view);
  auto* scroll = With<ScrollRect>(view);
  // The content's left edge is at 300 - 500 = -200, which is also the left edge of the 400 wide
  // view, so the list starts fully scrolled to the left. The item's centre is at 300 - 400 = -100
  // from the view's centre, which is where the test presses.
  RectTransform* content = Element("Content", view->transform(), {300, 0}, {1000, 100});
  scroll->SetContent(content);
  RectTransform* item = Element("Item", content->transform(), {-400, 0}, {150, 100});
  Image* itemFace = With<Image>(item);
  int itemClicks = 0;
  With<Button>(item)->AddListener([&] { ++itemClicks; });

  const Vector2 at = Centre(-100, -250);
  ASSERT_EQ(UiEvents::Raycast(at), itemFace) << "the item lies under the list's left half";
  Tap(at, at + Vector2(4, 0));
  EXPECT_EQ(itemClicks, 1) << "a small slip is still a tap";
  UiEvents::PointerDown(-1, at);
  UiEvents::PointerMove(-1, at + Vector2(-60, 0));
  UiEvents::PointerUp(-1, at + Vector2(-60, 0));
  // The item moves along with the content, so the pointer is still over it on release. The drag
  // itself must cancel the click, not the place of the release.
  EXPECT_EQ(itemClicks, 1);
  // The content is 1000 wide in a 400 wide view, which leaves 600 to scroll. Dragging 60 to the
  // left gives 60/600 = 0.1.
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 60.f / 600.f, 1e-4f) << "the drag scrolled the list";
}

TEST_F(PointerTest, EnterAndExitFollowThePointer) {
  auto* trigger = With<EventTrigger>(Element("Hover", {400, 0}, {100, 100}));
  // The image gives the raycast something to hit; the trigger only listens.
  With<Image>(trigger->GetComponent<RectTransform>());
  std::vector<std::string> seen;
  trigger->onPointerEnter.Subscribe(nullptr, [&](const PointerEventData&) { seen.push_back("enter"); });
  trigger->onPointerExit.Subscribe(nullptr, [&](const PointerEventData&) { seen.push_back("exit"); });
  UiEvents::PointerMove(-1, Centre(400, 0));
  // A second move inside the same 100x100 area must not produce another enter.
  UiEvents::PointerMove(-1, Centre(410, 10));
  EXPECT_TRUE(UiEvents::IsPointerOverUi(-1));
  UiEvents::PointerMove(-1, Centre(0, 0));
  // Compared before the tap below, which moves the pointer's activity back over the trigger.
  EXPECT_EQ(seen, (std::vector<std::string>{"enter", "exit"}));
  Tap(Centre(400, 0), Centre(400, 0));
  EXPECT_EQ(clicks, 0) << "the trigger takes no click, and the button is elsewhere";
}

TEST_F(PointerTest, ANonInteractableButtonDrawsGrey) {
  // The fixture never assigns an image to the button, so it must come from the Image on the same
  // object.
  Image* face = button->image();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->drawColor(), Color::white);
  button->SetInteractable(false);
  EXPECT_EQ(face->drawColor(), button->disabledColor());
}

// Runs touches through the real input and UI systems. A touch needs one frame to reach a widget
// and a second one before Input shows the effect, which is why Frame() is often called twice. The
// systems are members registered by pointer, so TearDown has to remove them before the fixture is
// destroyed; it does so in reverse order.
class TouchTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Engine::AddSystem(&input_);
    Engine::AddSystem(&ui_);
  }
  void TearDown() override {
    Engine::RemoveSystem(&ui_);
    Engine::RemoveSystem(&input_);
    UiTest::TearDown();
  }
  static void Frame() { Engine::Frame(1.f / 60); }

 private:
  InputSystem input_;
  UiInputSystem ui_;
};

TEST_F(TouchTest, ATouchOnAVirtualButtonHoldsItUntilTheFingerLifts) {
  RectTransform* r = Element("RideButton", {500, -250}, {120, 120});
  With<Image>(r);
  auto* ride = With<VirtualButton>(r);
  ride->SetButtonName("Ride");
  const Vector2 at = Centre(500, -250);

  Input::SetTouch(0, at, TouchPhase::Began);
  Frame();  // the touch reaches the button
  EXPECT_TRUE(ride->isHeld());
  Frame();  // and the game reads it
  EXPECT_TRUE(Input::GetVirtualButtonDown("Ride"));
  // The "down" state lasts one frame, while the held state goes on.
  Frame();
  EXPECT_TRUE(Input::GetVirtualButton("Ride"));
  EXPECT_FALSE(Input::GetVirtualButtonDown("Ride"));
  // The finger ends 300 units to the side of a button 120 wide. The button must still be released,
  // because the touch stays tied to what it pressed.
  Input::SetTouch(0, at + Vector2(300, 0), TouchPhase::Ended);  // lifted off the button
  Frame();
  Frame();
  EXPECT_TRUE(Input::GetVirtualButtonUp("Ride"));
}

TEST_F(TouchTest, HidingAHeldVirtualButtonReleasesIt) {
  RectTransform* r = Element("HornButton", {0, 0}, {120, 120});
  With<Image>(r);
  With<VirtualButton>(r)->SetButtonName("Horn");
  Input::SetTouch(0, Centre(), TouchPhase::Began);
  Frame();
  Frame();
  ASSERT_TRUE(Input::GetVirtualButton("Horn"));
  // No Ended phase is sent, so the release has to come from hiding the object. One frame is then
  // enough for Input to report it.
  r->gameObject()->SetActive(false);
  Frame();
  EXPECT_TRUE(Input::GetVirtualButtonUp("Horn"));
}

TEST_F(TouchTest, TheStickSetsItsAxesWhileDragged) {
  RectTransform* area = Element("Stick", {-400, -200}, {200, 200});
  With<Image>(area);
  auto* stick = With<VirtualJoystick>(area);
  RectTransform* knob = Element("Knob", area->transform(), {0, 0}, {60, 60});
  stick->SetHandle(knob);
  const Vector2 centre = Centre(-400, -200);
  // The stick area is 200 wide, so an offset of 100 means full deflection. An offset of 50 gives
  // 0.5, and 300 is held at 1. The diagonal (100, 100) is about 141 long and is scaled back to
  // length 1, or 0.70711 on each axis. The small offset of 3 still gives 0.03, so there is no dead
  // zone.
  const struct {
    Vector2 offset;
    Vector2 axes;
  } drags[] = {{{50, 0}, {0.5f, 0}}, {{0, -300}, {0, -1}}, {{100, 100}, {0.70711f, 0.70711f}}, {{3, 0}, {0.03f, 0}}};
  Input::SetTouch(2, centre, TouchPhase::Began);
  Frame();
  for (const auto& d : drags) {
    Input::SetTouch(2, centre + d.offset, TouchPhase::Moved);
    Frame();
    Frame();
    EXPECT_NEAR(Input::GetVirtualAxis("Horizontal"), d.axes.x, 1e-4f) << d.offset.x << "," << d.offset.y;
    EXPECT_NEAR(Input::GetVirtualAxis("Vertical"), d.axes.y, 1e-4f) << d.offset.x << "," << d.offset.y;
  }
  // The last drag was 3 units to the right, and the knob follows it one to one at this screen
  // size.
  EXPECT_NEAR(knob->anchoredPosition().x, 3, 1e-3f);
  Input::SetTouch(2, centre + Vector2(3, 0), TouchPhase::Ended);
  Frame();
  Frame();
  // Lifting the finger must bring the axis to exactly zero and the knob back to the middle,
  // although the touch ended off centre.
  EXPECT_EQ(Input::GetVirtualAxis("Horizontal"), 0);
  EXPECT_EQ(knob->anchoredPosition(), Vector2::zero);
}

}  // namespace
}  // namespace hs::test
