/*
 * Steps a DayNightController through engine frames of chosen length and checks its clock, the time
 * text, the sun's angle and brightness, the sky material and the camera it follows. The fixture
 * wires the light and both cloud materials before the first frame. Tests then either let time run
 * or write currentTime directly and step one short frame to see the effect of that hour.
 */
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "props/DayNightController.h"
#include "tests/props/PropsFixture.h"

namespace hs::game::test {
namespace {

class DayNightControllerTest : public PropsFixture {
 protected:
  void SetUp() override {
    // The base goes first, as it prepares the engine in which the objects below are created.
    PropsFixture::SetUp();
    GameObject* sun = GameObject::Create("Sun");
    light = sun->AddComponent<Light>();
    light->SetType(LightType::Directional);
    clock = GameObject::Create("DayNight")->AddComponent<DayNightController>();
    clock->sunLight = light;
    // Two separate materials let a test tell from the skybox pointer which one was applied.
    clock->dayCloud = Material::Create("DayCloud");
    clock->nightCloud = Material::Create("NightCloud");
  }
  Light* light = nullptr;
  DayNightController* clock = nullptr;
};

TEST_F(DayNightControllerTest, DefaultsStartAtNoonAndAdvanceAnHourEveryTenSeconds) {
  // A frame of zero length lets the controller start without moving the clock.
  Frames(1, 0);
  EXPECT_FLOAT_EQ(clock->currentTime, 12);
  EXPECT_EQ(clock->timeString, "12 : 0 AM");  // noon itself is still AM
  Frames(150, 0.1f);                          // 15 s
  EXPECT_NEAR(clock->currentTime, 13.5f, 1e-3f);
  EXPECT_EQ(clock->timeString, "13 : 30 PM");
  // Each hour is 15 degrees: 13.5 x 15 + 90 = 292.5, negated. The tolerance is wider than the
  // clock's because an error in hours is multiplied by 15.
  EXPECT_NEAR(clock->xValueOfSun, -(13.5f * 15 + 90), 0.05f);
  // The light turns about its own right axis: -292.5 degrees is 67.5.
  EXPECT_NEAR(light->transform()->eulerAngles().x, 67.5f, 0.1f);
}

TEST_F(DayNightControllerTest, TimeTextTable) {
  struct Case {
    float hours;
    const char* text;
  };
  // Minutes are the fraction of the hour times 60, so 9.25 gives 15. PM begins only after 12
  // exactly.
  const Case cases[] = {{0, "0 : 0 AM"},       {9.25f, "9 : 15 AM"},   {12, "12 : 0 AM"},
                        {12.5f, "12 : 30 PM"}, {23.99f, "23 : 59 PM"}, {7.999f, "7 : 60 AM"}};
  for (const Case& c : cases) EXPECT_EQ(DayNightController::TimeText(c.hours), c.text) << c.hours;
}

TEST_F(DayNightControllerTest, TheClockWrapsAndTheLightAndSkyFollowDayAndNight) {
  clock->startTime = 23.9f;
  clock->daySpeedMultiplier = 1;
  light->SetIntensity(1);
  // At one hour a second, 23.9 + 0.2 is 24.1, which wraps to 0.1.
  Frames(1, 0.2f);
  EXPECT_NEAR(clock->currentTime, 0.1f, 1e-4f);
  EXPECT_FLOAT_EQ(light->intensity(), 0);  // night: a step of 2 towards 0 stops there

  // Cleared so that a frame which leaves the sky alone can be told from one which sets it.
  RenderSettings::skybox = nullptr;
  clock->currentTime = 6.1f;
  Frames(1, 0.05f);  // 6.15: the sky is left as it is
  EXPECT_EQ(RenderSettings::skybox, nullptr);
  Frames(1, 0.1f);  // 6.25
  EXPECT_EQ(RenderSettings::skybox, clock->dayCloud);
  light->SetIntensity(0.5f);
  Frames(1, 0.01f);  // day: up by frame time x 1 hour a second x 10
  EXPECT_NEAR(light->intensity(), 0.6f, 1e-4f);

  clock->currentTime = 18.25f;
  Frames(1, 0.01f);
  EXPECT_EQ(RenderSettings::skybox, clock->nightCloud);
  // The night sky from the step before is still there at 15, so the sky is switched around certain
  // hours and not chosen afresh from the current one.
  clock->currentTime = 15;
  Frames(1, 0.01f);
  EXPECT_EQ(RenderSettings::skybox, clock->nightCloud);  // afternoon: unchanged
}

TEST_F(DayNightControllerTest, WithoutACameraItTakesTheMainOneAndFollowsItFromTheNextFrame) {
  GameObject* view = GameObject::Create("View");
  view->SetTag("MainCamera");
  view->transform()->SetPosition({3, 4, 5});
  auto* camera = view->AddComponent<Camera>();
  // The first frame only finds the tagged camera; its position is copied from the next frame on,
  // hence the zero below.
  Frames(1);
  EXPECT_EQ(clock->cameraToFollow.get(), camera);
  EXPECT_EQ(clock->transform()->position(), Vector3::zero);
  Frames(1);
  EXPECT_EQ(clock->transform()->position(), Vector3(3, 4, 5));
}

}  // namespace
}  // namespace hs::game::test
