// Layout: rectangles from anchors, pivot, position and size; the canvas scale; drawing and hit
// order across canvases, siblings, hidden graphics and clipping.
#include <cmath>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace hs::test {
namespace {

TEST_F(UiTest, RectanglesFollowAnchorsPivotPositionAndSize) {
  RectTransform* panel = Element("Panel", {100, 50}, {400, 200});
  // The expected numbers fit a 1280x720 canvas with y pointing up and the panel anchored at its
  // centre: 640 + 100 - 400/2 = 540 and 360 + 50 - 200/2 = 310.
  ASSERT_EQ(panel->canvasRect(), Rect(540, 310, 400, 200));
  const struct {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;
  } cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {690, 360, 100, 100}},
      {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {540, 310, 400, 200}},
      {"bottom left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {550, 330, 50, 60}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-20, 30}, {550, 480, 380, 30}},
      {"top right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 40}, {895, 465, 40, 40}},
  };
  // Size is added to the span between the anchors, and the pivot is the point that position moves.
  // For "top bar" the anchors span the panel's 400 width at its top edge, y 510. The width is 400
  // - 20 = 380 and the height 0 + 30; with the pivot at the middle of the top edge, x is 740 - 190
  // = 550 and y is 510 - 30 = 480.
  for (const auto& c : cases) {
    RectTransform* r = Element(c.name, panel->transform(), c.position, c.size);
    r->SetAnchors(c.anchorMin, c.anchorMax);
    r->SetPivot(c.pivot);
    EXPECT_EQ(r->canvasRect(), c.expected) << c.name;
    // rect() is measured from the pivot, so the centred 100x100 case starts at (-50, -50) wherever
    // the element lies.
    EXPECT_EQ(r->rect(),
              Rect(-c.pivot.x * c.expected.width, -c.pivot.y * c.expected.height, c.expected.width, c.expected.height))
        << c.name;
  }
}

TEST_F(UiTest, TheCanvasScalesWithTheScreen) {
  RectTransform* r = Element("Box", {0, 0}, {100, 100});
  r->SetAnchors({1, 1}, {1, 1});
  r->SetPivot({1, 1});
  Input::SetScreenSize({2560, 1440});
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
  // At scale 2 the box is 200 pixels wide and high. It hangs from the top right corner, so it
  // starts at 2560 - 200 and 1440 - 200.
  EXPECT_EQ(r->screenRect(), Rect(2360, 1240, 200, 200));
  Input::SetScreenSize({1920, 720});  // wider than 16:9: halfway between the two ratios
  // The width ratio is 1920/1280 = 1.5 and the height ratio 720/720 = 1. The halfway point is
  // their geometric mean, about 1.225, and not the average 1.25.
  EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(1.5f), 1e-5f);
  EXPECT_NEAR(canvas->rect().width * canvas->scaleFactor(), 1920, 1e-2f);
  EXPECT_NEAR(r->screenRect().xMax(), 1920, 1e-2f) << "anchored to the real right edge";
  // A match of 1 uses the height ratio alone, which is 1 here.
  canvas->SetMatchWidthOrHeight(1);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
}

TEST_F(UiTest, CornersAndScreenPositionInPixels) {
  Input::SetScreenSize({2560, 1440});
  RectTransform* icon = Element("Icon", {0, 0}, {10, 20});
  icon->SetPivot({0, 0});
  const auto corners = icon->GetWorldCorners();
  // The corners run from bottom left to top left, top right and bottom right. The 10x20 icon
  // covers 20x40 pixels at scale 2, starting at the screen centre (1280, 720).
  EXPECT_EQ(corners[0], Vector3(1280, 720, 0));
  EXPECT_EQ(corners[1], Vector3(1280, 760, 0));
  EXPECT_EQ(corners[2], Vector3(1300, 760, 0));
  EXPECT_EQ(corners[3], Vector3(1300, 720, 0));
  icon->SetScreenPosition({100, 50});
  EXPECT_EQ(icon->screenPosition(), Vector2(100, 50));
  // Pixels are turned back into canvas units from the centre anchor: (100 - 1280) / 2 = -590 and
  // (50 - 720) / 2 = -335.
  EXPECT_EQ(icon->anchoredPosition(), Vector2(-590, -335));
}

TEST_F(UiTest, GraphicsDrawParentsFirstAndSkipOnlyWhatIsHidden) {
  RectTransform* panel = Element("Panel", {0, 0}, {400, 400});
  Image* frame = With<Image>(panel);
  Text* label = With<Text>(Element("Label", panel->transform(), {0, 0}, {100, 30}));
  Image* badge = With<Image>(Element("Badge", {0, 0}, {50, 50}));
  Image* gone = With<Image>(Element("Gone", {0, 0}, {50, 50}));
  gone->gameObject()->SetActive(false);
  // The label was created before the badge, but it comes first because it belongs to the panel; a
  // parent's subtree is finished before the next sibling. The inactive object is left out.
  EXPECT_EQ(canvas->graphics(), (std::vector<Graphic*>{frame, label, badge}));
  frame->SetEnabled(false);  // hides the frame only: its object and children stay (docs/engine.md: Interface)
  EXPECT_EQ(canvas->graphics(), (std::vector<Graphic*>{label, badge}));
  EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
}

TEST_F(UiTest, RaycastFindsTheTopmostTarget) {
  Image* back = With<Image>(Element("Back", {0, 0}, {1280, 720}));
  Image* front = With<Image>(Element("Front", {0, 0}, {100, 100}));
  Image* ghost = With<Image>(Element("Ghost", {0, 0}, {300, 300}));
  // Ghost and Hidden both come after Front and cover the centre, so the raycast must pass over
  // them for two different reasons: one is no target, the other is disabled.
  ghost->SetRaycastTarget(false);
  Image* hidden = With<Image>(Element("Hidden", {0, 0}, {300, 300}));
  hidden->SetEnabled(false);
  EXPECT_EQ(UiEvents::Raycast(Centre()), front);
  EXPECT_EQ(UiEvents::Raycast(Centre(200, 0)), back);
  EXPECT_EQ(UiEvents::Raycast({-5, 10}), nullptr) << "off the screen";

  GameObject* overlay = GameObject::Create("Overlay");
  Canvas* top = overlay->AddComponent<Canvas>();
  top->SetSortingOrder(1);
  Image* popup = With<Image>(Element("Popup", overlay->transform(), {0, 0}, {20, 20}));
  EXPECT_EQ(UiEvents::Raycast(Centre()), popup);
  // The order decides between canvases before the order of elements does. At -1 the popup falls
  // behind the first canvas, and it is hit again only once that canvas is disabled.
  top->SetSortingOrder(-1);
  EXPECT_EQ(UiEvents::Raycast(Centre()), front);
  canvas->SetEnabled(false);
  EXPECT_EQ(UiEvents::Raycast(Centre()), popup);
}

TEST_F(UiTest, MasksClipHitsToTheirRectangle) {
  Image* back = With<Image>(Element("Back", {0, 0}, {1280, 720}));
  RectTransform* viewport = Element("Viewport", {0, 0}, {200, 100});
  With<RectMask>(viewport);
  // The viewport reaches 100 units to each side of the centre, while the item runs from 50 to 250
  // on the right. So 80 lies in both, and 150 lies in the item but outside the mask.
  Image* item = With<Image>(Element("Item", viewport->transform(), {150, 0}, {200, 100}));
  EXPECT_EQ(UiEvents::Raycast(Centre(80, 0)), item);
  EXPECT_EQ(UiEvents::Raycast(Centre(150, 0)), back) << "outside the viewport";
  Rect clip;
  ASSERT_TRUE(item->clipRect(clip));
  // The clip is given in screen coordinates, like the points passed to Raycast.
  EXPECT_EQ(clip, viewport->screenRect());
  // With the mask off, the same point that fell through to the background hits the item.
  viewport->gameObject()->GetComponent<RectMask>()->SetEnabled(false);
  EXPECT_EQ(UiEvents::Raycast(Centre(150, 0)), item);
}

}  // namespace
}  // namespace hs::test
