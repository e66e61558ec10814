// Keyboard focus over the interface: which buttons it can reach, where a direction takes it,
// reading order, and the panel's close button.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/ControlHighlight.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiNavigation.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace hs {
namespace {

// Adds button building to the interface fixture and clears the focus after each test.
class NavigationTest : public test::UiTest {
 protected:
  void TearDown() override {
    // Focus is reached through static calls and not owned by the fixture, so it is dropped before
    // the base class shuts the engine down and cannot carry over into the next test.
    UiNavigation::Clear();
    UiTest::TearDown();
  }
  Button* MakeButton(const std::string& name, Transform* parent, Vector2 at) {
    RectTransform* r = Element(name, parent, at, {100, 50});
    With<Image>(r);
    return With<Button>(r);
  }
  // Gives empty text when nothing has focus, so a failed move shows up as a name mismatch and not
  // a null dereference.
  static std::string Focused() { return UiNavigation::focused() ? UiNavigation::focused()->gameObject()->name() : ""; }
};

TEST_F(NavigationTest, OnlyButtonsAPointerCouldPressAreReachable) {
  Transform* root = canvasObject->transform();
  MakeButton("Open", root, {0, 0});
  MakeButton("Off", root, {200, 0})->SetInteractable(false);
  MakeButton("Lit", root, {-200, 0})->gameObject()->AddComponent<ControlHighlight>();
  Button* covered = MakeButton("Covered", root, {0, 200});
  // Spans x -150 to 150 and y 150 to 250, which hides the whole of "Covered" (y 175 to 225) and
  // stays clear of "Open" (y up to 25).
  With<Image>(Element("Cover", {0, 200}, {300, 100}));  // drawn after it, over it
  EXPECT_EQ(UiNavigation::Candidates(), std::vector<Button*>{root->Find("Open")->gameObject()->GetComponent<Button>()});
  EXPECT_FALSE(UiNavigation::MenuUp()) << "a button straight on the canvas is the play screen's";
  UiNavigation::Focus(covered);
  EXPECT_EQ(UiNavigation::focused(), nullptr) << "the focus goes with what it was on";
}

TEST_F(NavigationTest, DirectionsGoToTheNearestButtonThatWayAndTabReadsInRows) {
  RectTransform* panel = Element("Panel", {0, 0}, {900, 500});
  With<Image>(panel);
  Transform* p = panel->transform();
  MakeButton("TopLeft", p, {-200, 100});
  MakeButton("TopRight", p, {200, 100});
  MakeButton("Middle", p, {0, 0});
  MakeButton("Bottom", p, {0, -150});
  MakeButton("CloseButton", p, {300, -150});
  ASSERT_TRUE(UiNavigation::MenuUp());
  struct Step {
    NavigationDirection direction;
    const char* focused;
  } steps[] = {
      {NavigationDirection::Down, "TopLeft"},  // the first press takes the first in reading order
      {NavigationDirection::Right, "TopRight"},
      {NavigationDirection::Right, "CloseButton"},  // further right, below
      {NavigationDirection::Right, "CloseButton"},  // nothing further: it stays
      {NavigationDirection::Left, "Bottom"},
      {NavigationDirection::Up, "Middle"},  // straight above, nearer than either top button
      {NavigationDirection::Left, "TopLeft"},
  };
  // Each step starts from the focus the previous one left, so the table's order matters. Move
  // returns true even when the focus stays on "CloseButton".
  for (const Step& s : steps) {
    EXPECT_TRUE(UiNavigation::Move(s.direction));
    EXPECT_EQ(Focused(), s.focused);
  }
  // Reading order is TopLeft, TopRight, Middle, Bottom, CloseButton. From TopLeft, one step
  // forward and one back return to it, and another step back wraps round to the end.
  UiNavigation::Step(1);
  EXPECT_EQ(Focused(), "TopRight");
  UiNavigation::Step(-1);
  EXPECT_EQ(Focused(), "TopLeft");
  UiNavigation::Step(-1);
  EXPECT_EQ(Focused(), "CloseButton") << "round to the last";
  Button* close = p->Find("CloseButton")->gameObject()->GetComponent<Button>();
  UiNavigation::Focus(p->Find("Middle")->gameObject()->GetComponent<Button>());
  // Cancel clicks the close button while the focus is on "Middle". The Submit after it must still
  // click "Middle", so Cancel may not move the focus.
  EXPECT_TRUE(UiNavigation::Cancel());
  EXPECT_EQ(close->clickCount(), 1u);
  EXPECT_TRUE(UiNavigation::Submit());
  EXPECT_EQ(p->Find("Middle")->gameObject()->GetComponent<Button>()->clickCount(), 1u);
}

}  // namespace
}  // namespace hs
