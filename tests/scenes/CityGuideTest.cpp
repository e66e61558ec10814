#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "controller/ComponentsController.h"
#include "minimap/TargetGuide.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/store/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SceneCatalog.h"
#include "tests/support/SceneFixture.h"

namespace scenes {
namespace {

using hs::Vector3;

bool Overlap(const hs::Rect& a, const hs::Rect& b) {
  const hs::Rect common = hs::Rect::Intersection(a, b);
  return common.width > 0 && common.height > 0;
}

// The mission city on the bike, its dashboard showing.
class CityGuideTest : public hs::test::SceneFixture {
 protected:
  game::TargetGuide* guide = nullptr;

  void SetUp() override {
    SceneFixture::SetUp();
    AddSystem(&input_);
    AddSystem(&physics_);
    RegisterGameScenes();
    Load("Main_Scene");
    hs::Prefs::SetInt("isFirstTime", 1);  // no tutorial in the way
    for (const auto& o : hs::SceneManager::GetActiveScene()->objects()) {
      if (auto* c = o->GetComponent<game::ComponentsController>()) c->Play();
      if (auto* g = o->GetComponent<game::TargetGuide>()) guide = g;
    }
    ASSERT_NE(guide, nullptr);
    Frames(3);
    hs::Input::SetVirtualButton("Ride", true);
    Frames(1);
    hs::Input::SetVirtualButton("Ride", false);
    Frames(100);
  }
  void ResetOutside() override {
    hs::Input::Reset();
    hs::Prefs::DeleteAll();
  }
  // The arrow's box with its pointer and distance plate, on the screen.
  hs::Rect ArrowBox() const {
    hs::Rect box = guide->arrow->GetComponent<hs::RectTransform>()->screenRect();
    for (hs::Transform* child : guide->arrow->transform()->children()) {
      const hs::Rect r = child->gameObject()->GetComponent<hs::RectTransform>()->screenRect();
      box = hs::Rect::MinMaxRect(std::min(box.xMin(), r.xMin()), std::min(box.yMin(), r.yMin()),
                                 std::max(box.xMax(), r.xMax()), std::max(box.yMax(), r.yMax()));
    }
    return box;
  }
  void ExpectArrowClear(float yaw, float height, hs::Vector2 size);
  // Puts every target far off in a direction turned `yaw` degrees from the camera's forward.
  void TargetsAround(float yaw, float height) {
    const hs::Camera* view = hs::Camera::main();
    ASSERT_NE(view, nullptr);
    const Vector3 forward = view->transform()->forward();
    const float a = yaw * 3.14159265f / 180;
    const Vector3 way{forward.x * std::cos(a) - forward.z * std::sin(a), 0,
                      forward.x * std::sin(a) + forward.z * std::cos(a)};
    const Vector3 at = view->transform()->position() + way.normalized() * 150 + Vector3(0, height, 0);
    for (const hs::Ref<hs::GameObject>& target : guide->targets) target->transform()->SetPosition(at);
  }

 private:
  hs::InputSystem input_;
  hs::PhysicsSystem physics_;
};

// The arrow to a target far off that way shows inside the screen and under no shown panel.
void CityGuideTest::ExpectArrowClear(float yaw, float height, hs::Vector2 size) {
  TargetsAround(yaw, height);
  Frames(2);
  ASSERT_TRUE(guide->arrow->activeSelf());
  const hs::Rect box = ArrowBox();
  EXPECT_GE(box.xMin(), 0);
  EXPECT_GE(box.yMin(), 0);
  EXPECT_LE(box.xMax(), size.x);
  EXPECT_LE(box.yMax(), size.y);
  for (const auto& cover : guide->covers) {
    if (!cover->gameObject()->activeInHierarchy()) continue;
    EXPECT_FALSE(Overlap(box, cover->screenRect())) << "under " << cover->gameObject()->name();
  }
}

TEST_F(CityGuideTest, TheArrowIsNeverUnderAPanelAtAnySupportedWindowSize) {
  // Among what the arrow keeps clear of: the dashboard, the minimap and its legend.
  std::vector<std::string> names;
  for (const auto& cover : guide->covers) names.push_back(cover->gameObject()->name());
  for (const char* name : {"Dashboard", "MiniMapPanel", "MapLegend", "MobileSingleStickControl"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  const hs::Vector2 sizes[] = {{600, 700}, {800, 600}, {1280, 720}, {1920, 1080}};
  for (const hs::Vector2& size : sizes) {
    hs::Input::SetScreenSize(size);
    // Round the player, on the ground and high up (towards the top corners).
    for (float yaw = 60; yaw <= 300; yaw += 20) {
      for (float height : {-5.f, 120.f}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)) +
                     ", target at " + std::to_string(static_cast<int>(yaw)) + " degrees, " +
                     std::to_string(static_cast<int>(height)) + " m up");
        ExpectArrowClear(yaw, height, size);
      }
    }
  }
}

}  // namespace
}  // namespace scenes
