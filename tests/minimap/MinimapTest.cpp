#include <gtest/gtest.h>

#include <functional>

#include "minimap/MiniMapController.h"
#include "minimap/MinimapCameraMover.h"
#include "minimap/StayInside.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/SceneFixture.h"

namespace hs::game::test {
namespace {

constexpr float kTol = 1e-3f;

void ExpectNear(Vector3 actual, Vector3 expected, float tol = kTol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

// A minimap camera over the origin, an owner with its marker, and a 200 x 100 icon panel at
// (100, 50) on a 1280 x 720 screen with a top-down camera 50 units across.
class MinimapTest : public hs::test::SceneFixture {
 protected:
  GameObject* camera = nullptr;
  GameObject* owner = nullptr;
  StayInside* marker = nullptr;
  MiniMapController* icons = nullptr;
  Image* iconTemplate = nullptr;
  bool withCameraTag = true;

  void Build(Scene& scene) {
    camera = scene.CreateGameObject("MiniMapCamera");
    if (withCameraTag) camera->SetTag(StayInside::kCameraTag);
    camera->transform()->SetPosition({0, 190, 0});
    camera->transform()->SetEulerAngles({90, 0, 0});
    auto* view = camera->AddComponent<Camera>();
    view->SetOrthographic(true);
    view->SetOrthographicSize(25);
    view->SetTargetTexture(RenderTexture::Create("MapTexture", 256, 256));
    owner = scene.CreateGameObject("Owner");
    GameObject* m = GameObject::Create("Marker", owner->transform());
    m->transform()->SetLocalPosition({0, 189.5f, 0});
    marker = m->AddComponent<StayInside>();

    GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    auto* rect = panel->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({100, 50});
    rect->SetSizeDelta({200, 100});
    icons = panel->AddComponent<MiniMapController>();
    icons->mapCamera = view;
    GameObject* t = GameObject::Create("Icon", panel->transform());
    t->AddComponent<RectTransform>()->SetSizeDelta({10, 10});
    iconTemplate = t->AddComponent<Image>();
    t->SetActive(false);
  }
  void SetUp() override {
    SceneFixture::SetUp();
    Register("Map", [this](Scene& s) { Build(s); });
  }
  Vector2 IconAt(GameObject* o) {
    for (const MapObject& e : MiniMapController::mapObjects)
      if (e.owner.get() == o) return e.icon->rectTransform()->screenPosition();
    ADD_FAILURE() << "no icon for " << o->name();
    return {};
  }
};

TEST_F(MinimapTest, CameraStandsAboveTheTargetTurnedWithItsHeading) {
  Load("Map");
  owner->transform()->SetPosition({100, 2, -40});
  owner->transform()->SetEulerAngles({0, 30, 0});
  auto* mover = camera->AddComponent<MinimapCameraMover>();
  mover->targetPlayer = owner->transform();
  Frames(1);
  ExpectNear(camera->transform()->position(), {100, 190, -40});
  ExpectNear(camera->transform()->eulerAngles(), {90, 30, 0});
  // Without a target it stays where it was.
  mover->targetPlayer = nullptr;
  owner->transform()->SetPosition({0, 0, 0});
  Frames(1);
  ExpectNear(camera->transform()->position(), {100, 190, -40});
}

TEST_F(MinimapTest, FarMarkersAreHeldOnTheSphereNearOnesStayAboveTheirOwner) {
  struct Case {
    float ownerX;
    Vector3 expected;
  } cases[] = {
      // 200 away along x (the centre is at y 189.5): onto 77.5 from the centre, on that line.
      {200, {77.5f, 189.5f, 0}},
      {50, {50, 189.5f, 0}},
      {-77.4f, {-77.4f, 189.5f, 0}},
  };
  for (const Case& c : cases) {
    Load("Map");
    owner->transform()->SetPosition({c.ownerX, 0, 0});
    Frames(1);
    ExpectNear(marker->transform()->position(), c.expected);
    EXPECT_FLOAT_EQ(marker->MinimapSize, 77.5f);
    ExpectNear(marker->centerPosition, {0, 189.5f, 0});
  }
}

TEST_F(MinimapTest, AMarkerFarBelowTheMapIsPulledUpUnderTheCamera) {
  Load("Map");
  marker->transform()->SetPosition({30, 0, 30});
  Frames(1);
  // Put above its owner (the origin) at its own height, 189.5 under the centre, then held.
  ExpectNear(marker->transform()->position(), {0, 189.5f - 77.5f, 0});
}

TEST_F(MinimapTest, WithoutATaggedCameraTheMarkerKeepsItsCentreAndLogsOnce) {
  withCameraTag = false;
  Load("Map");
  owner->transform()->SetPosition({300, 0, 0});
  Frames(3);
  EXPECT_FALSE(marker->MinimapCam);
  // The centre never moved from the origin; the marker is held 77.5 from there.
  ExpectNear(marker->centerPosition, {0, 0, 0});
  EXPECT_NEAR(marker->transform()->position().magnitude(), 77.5f, kTol);
  int lines = 0;
  for (const auto& line : Log::Lines())
    if (line.find("MiniMapCamera") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
}

TEST_F(MinimapTest, AMarkerTakesTheNextTaggedCameraOnceItsOwnIsGoneOffOrUntagged) {
  const std::function<void(GameObject*)> losses[] = {
      [](GameObject* g) { g->SetActive(false); },
      [](GameObject* g) { Object::Destroy(g); },
      [](GameObject* g) { g->SetTag("Untagged"); },
  };
  for (const auto& lose : losses) {
    Load("Map");
    Frames(1);
    EXPECT_EQ(marker->MinimapCam.get(), camera->transform());
    GameObject* next = SceneManager::GetActiveScene()->CreateGameObject("NextCamera");
    next->SetTag(StayInside::kCameraTag);
    next->transform()->SetPosition({10, 100, 0});
    // Kept while the first camera stays: a later tagged object does not take its place.
    Frames(1);
    EXPECT_EQ(marker->MinimapCam.get(), camera->transform());
    lose(camera);
    Frames(2);
    EXPECT_EQ(marker->MinimapCam.get(), next->transform());
    ExpectNear(marker->centerPosition, {10, 99.5f, 0});
  }
}

TEST_F(MinimapTest, IconsArePlacedThroughTheMapCameraAndHeldAtThePanelEdge) {
  Load("Map");
  GameObject* corner = GameObject::Create("Corner");
  GameObject* beyond = GameObject::Create("Beyond");
  GameObject* centre = GameObject::Create("Centre");
  // The camera sees x and z from -25 to 25; viewport (1, 1) is its top-right corner (+x, +z).
  corner->transform()->SetPosition({25, 0, 25});
  beyond->transform()->SetPosition({400, 0, -400});
  centre->transform()->SetPosition({0, 0, 0});
  for (GameObject* o : {corner, beyond, centre}) MiniMapController::RegistermapObjects(o, iconTemplate);
  Frames(1);
  // left 100, bottom 50, width 200, height 100, a viewport spanning width / 1.5.
  const Vector2 c = IconAt(corner);
  EXPECT_NEAR(c.x, 100 + 200 / 1.5f, 0.01f);
  EXPECT_NEAR(c.y, 50 + 100 / 1.5f, 0.01f);
  const Vector2 b = IconAt(beyond);
  EXPECT_NEAR(b.x, 300, 0.01f);  // right edge
  EXPECT_NEAR(b.y, 50, 0.01f);   // bottom edge
  // A panel that shows the whole view: the centre of the view is the centre of the panel.
  icons->iconSpread = 1;
  Frames(1);
  EXPECT_NEAR(IconAt(centre).x, 200, 0.01f);
  EXPECT_NEAR(IconAt(centre).y, 100, 0.01f);
  EXPECT_NEAR(IconAt(corner).x, 300, 0.01f);
}

TEST_F(MinimapTest, RegisteringCopiesTheIconAndRemovingDestroysEveryCopyOfThatOwner) {
  Load("Map");
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  MiniMapController::RegistermapObjects(a, iconTemplate);
  MiniMapController::RegistermapObjects(a, iconTemplate);
  MiniMapController::RegistermapObjects(b, iconTemplate);
  ASSERT_EQ(MiniMapController::mapObjects.size(), 3u);
  Image* copy = MiniMapController::mapObjects[0].icon.get();
  EXPECT_NE(copy, iconTemplate);
  EXPECT_TRUE(copy->gameObject()->activeSelf());
  EXPECT_EQ(copy->transform()->parent(), icons->transform());
  MiniMapController::RemovemapObjects(a);
  ASSERT_EQ(MiniMapController::mapObjects.size(), 1u);
  EXPECT_EQ(MiniMapController::mapObjects[0].owner.get(), b);
  Frames(1);
  EXPECT_FALSE(MiniMapController::mapObjects[0].icon.get() == nullptr);
  // The template itself is untouched.
  EXPECT_FALSE(iconTemplate->gameObject()->activeSelf());
}

}  // namespace
}  // namespace hs::game::test
