// The city's play interface at every supported window size: no two of the controls (buttons,
// on-screen buttons, the stick, the minimap) overlap, on foot or riding, and the settings panel
// fits the screen at every interface size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/ComponentsController.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "scenes/SceneCatalog.h"
#include "tests/support/SceneFixture.h"

namespace scenes {
namespace {

struct Size {
  float width, height;
};
// The desktop's range: phone-like, small, the reference, short and wide, large.
constexpr Size kSizes[] = {{600, 700}, {800, 600}, {1000, 450}, {1280, 720}, {1920, 1080}, {2560, 1080}};

struct Placed {
  std::string name;
  hs::Rect rect;
};

// The comparisons are strict, so controls that only share an edge count as apart: with a spanning
// 0 to 10 and b starting at 10, b.x < a.xMax() is false.
bool Overlap(const hs::Rect& a, const hs::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

class InterfaceLayoutTest : public hs::test::SceneFixture {
 protected:
  // The base SetUp has to come first: it shuts the engine down and clears the scene registrations,
  // so game scenes registered before it would be lost.
  void SetUp() override {
    SceneFixture::SetUp();
    AddSystem(&input_);
    AddSystem(&physics_);
    RegisterGameScenes();
  }
  // The base fixture calls this before and after each test, so an interface scale set in one test
  // does not carry into the next.
  void ResetOutside() override {
    hs::Input::Reset();
    hs::Prefs::DeleteAll();
    hs::Canvas::SetInterfaceScale(1);
  }
  // Plays from the start menu without the tutorial; with `ride`, gets on the bike.
  void StartPlay(const std::string& scene, bool ride) {
    Load(scene);
    hs::Prefs::SetInt("isFirstTime", 1);
    hs::FindObjectOfType<hs::game::ComponentsController>()->Play();
    Frames(3);
    if (!ride) return;
    // The button is held for exactly one frame and then released. The 100 frames after it, about
    // 1.7 seconds, pass before a test measures the controls.
    hs::Input::SetVirtualButton("Ride", true);
    Frames(1);
    hs::Input::SetVirtualButton("Ride", false);
    Frames(100);
  }
  // The screen rectangles of every control a player can touch now, and of the minimap.
  static std::vector<Placed> Controls() {
    std::vector<Placed> out;
    for (hs::Selectable* s : hs::FindObjectsOfType<hs::Selectable>(false)) {
      const hs::Graphic* g = s->targetGraphic();
      // A selectable that has no target graphic, is not drawn or takes no raycasts is left out,
      // since it cannot be touched.
      if (g && g->isDrawn() && g->raycastTarget()) out.push_back({s->gameObject()->name(), g->screenRect()});
    }
    for (const auto& o : hs::SceneManager::GetActiveScene()->objects())
      if ((o->name() == "MiniMapPanel" || o->name() == "MapLegend") && o->activeInHierarchy())
        out.push_back({o->name(), o->GetComponent<hs::RectTransform>()->screenRect()});
    return out;
  }
  // Starting j at i + 1 compares each pair once, so nine controls give 36 checks. A failed pair
  // does not stop the others from being reported.
  static void ExpectApart(const std::vector<Placed>& placed) {
    for (size_t i = 0; i < placed.size(); ++i)
      for (size_t j = i + 1; j < placed.size(); ++j)
        EXPECT_FALSE(Overlap(placed[i].rect, placed[j].rect)) << placed[i].name << " and " << placed[j].name;
  }
  // Half a unit of rounding is allowed at each edge: at width 800 a right edge of 800.5 passes and
  // 800.6 fails.
  static void ExpectOnScreen(const std::vector<Placed>& placed, Size size) {
    for (const Placed& p : placed)
      EXPECT_TRUE(p.rect.x >= -0.5f && p.rect.y >= -0.5f && p.rect.xMax() <= size.width + 0.5f &&
                  p.rect.yMax() <= size.height + 0.5f)
          << p.name << " leaves the screen";
  }

 private:
  // The engine is given pointers to these members. The base TearDown removes them from it before
  // the fixture is destroyed.
  hs::InputSystem input_;
  hs::PhysicsSystem physics_;
};

TEST_F(InterfaceLayoutTest, PlayControlsStayApartAtEverySize) {
  for (const char* scene : {"Main_Scene", "Free_Ride_Scene"})
    for (bool ride : {false, true}) {
      StartPlay(scene, ride);
      for (const Size size : kSizes) {
        SCOPED_TRACE(std::string(scene) + (ride ? " riding at " : " on foot at ") + std::to_string(size.width) + "x" +
                     std::to_string(size.height));
        // No frame runs between the resize and the measurement, so the rectangles have to follow
        // the new size at once.
        hs::Input::SetScreenSize({size.width, size.height});
        const std::vector<Placed> placed = Controls();
        // This minimum keeps the two checks below from passing on an empty or nearly empty list.
        EXPECT_GE(placed.size(), ride ? 9u : 3u);
        ExpectApart(placed);
        ExpectOnScreen(placed, size);
      }
    }
}

TEST_F(InterfaceLayoutTest, SettingsPanelFitsAtEveryInterfaceSize) {
  StartPlay("Main_Scene", false);
  auto* c = hs::FindObjectOfType<hs::game::ComponentsController>();
  c->EnableSettingsPanel();
  Frames(1);
  for (float scale : {hs::Canvas::kMinInterfaceScale, 1.f, hs::Canvas::kMaxInterfaceScale})
    for (const Size size : kSizes) {
      SCOPED_TRACE(std::to_string(scale) + " at " + std::to_string(size.width) + "x" + std::to_string(size.height));
      hs::Canvas::SetInterfaceScale(scale);
      hs::Input::SetScreenSize({size.width, size.height});
      // Only the panel's own rectangle is tested, not those of its children.
      ExpectOnScreen({{"AudioPanel", c->audioPanel->GetComponent<hs::RectTransform>()->screenRect()}}, size);
    }
}

}  // namespace
}  // namespace scenes
