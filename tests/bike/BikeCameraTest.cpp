/*
 * Checks what the rider sees and touches: dashboard, chase and fixed views, on-screen controls and
 * police lights. The gear text is tested on bare BikeControl objects, while the other tests load
 * the shared bike scene, let time pass with Frame or Run and then read the state back. Views and
 * lights can each be switched by a key or by a camera method, and both ways are used here on the
 * same state.
 */
#include <limits>

#include "bike/PoliceLights.h"
#include "platform/render/Camera.h"
#include "tests/bike/BikeScene.h"

namespace hs::game::test {
namespace {

// Gear 0 is reverse. The automatic rows show N up to speed 1, whatever the gear, and the gear
// itself from 1.5 on. The manual rows ignore speed: the neutral flag decides first, then the gear.
TEST(BikeDashboardTest, GearTextByGearboxGearAndSpeed) {
  struct Case {
    bool automatic;
    int gear;
    bool neutral;
    float speed;
    const char* text;
    Color color;
  };
  const Case cases[] = {
      {true, 0, false, 0, "N", Color::white},  // standing in reverse shows neutral
      {true, 0, false, 1, "N", Color::white},
      {true, 0, false, 1.5f, "R", Color::red},
      {true, 1, false, 0.5f, "N", Color::white},
      {true, 1, false, 20, "1", Color::green},
      {true, 5, false, 80, "5", Color::green},
      {false, 0, false, 0, "R", Color::red},  // standing in reverse shows reverse
      {false, 0, true, 0, "N", Color::white},
      {false, 0, true, 30, "N", Color::white},
      {false, 3, false, 0, "3", Color::green},
  };
  for (const Case& c : cases) {
    BikeControl bike;
    bike.bikeSetting.automaticGear = c.automatic;
    bike.currentGear = c.gear;
    bike.NeutralGear = c.neutral;
    bike.speed = c.speed;
    const BikeCamera::GearDisplay shown = BikeCamera::GearFor(bike);
    EXPECT_EQ(shown.text, c.text) << c.automatic << " " << c.gear << " " << c.speed;
    EXPECT_EQ(shown.color, c.color) << c.text;
  }
}

using BikeCameraTest = BikeScene;

TEST_F(BikeCameraTest, TheDashboardShowsSpeedGearRevsAndNitro) {
  Load();
  Frame();
  EXPECT_EQ(gearText->text(), "N");
  EXPECT_EQ(speedText->text(), "0");
  Ride(1);
  RunUntil([&] { return Speed() >= 12; }, 10);
  // The cast cuts off the fraction, so a speed of 43.9 is shown as 43.
  EXPECT_EQ(speedText->text(), std::to_string(static_cast<int>(bike->speed)));
  EXPECT_EQ(gearText->text(), std::to_string(bike->currentGear));
  EXPECT_EQ(gearText->color(), Color::green);
  // At 3000 revs the angle is 3000 / 20 - 175 = -25. The clamp keeps the needle on the dial at the
  // ends of the range.
  EXPECT_FLOAT_EQ(camera->thisAngle, Mathf::Clamp(bike->motorRPM / 20 - 175, -180.f, 90.f));
  // The needle turns by the opposite of thisAngle. Euler angles may come back as 335 instead of
  // -25, so the difference is taken with wrap-around.
  EXPECT_NEAR(Mathf::DeltaAngle(0, needle->transform()->localEulerAngles().z), -camera->thisAngle, 0.01f);
  bike->powerShift = 40;
  Frame();
  // The bar's width is the nitro amount as a share of 100, so 40 gives 0.4.
  EXPECT_FLOAT_EQ(nitroBar->transform()->localScale().x, 0.4f);
  EXPECT_GT(camera->GetComponent<Camera>()->fieldOfView(), 60 + bike->speed / 10 - 1) << "widens with speed";
}

TEST_F(BikeCameraTest, TheChaseViewFollowsBehindAndAboveTheBike) {
  Load();
  Ride(1);
  Run(3);
  const Vector3 offset = camera->transform()->position() - bike->transform()->position();
  // The bike rides towards positive z, so a camera behind it has a negative offset.
  EXPECT_LT(offset.z, -3) << "behind";
  EXPECT_GT(offset.y, camera->height) << "above";
  EXPECT_NEAR(offset.magnitude(), Vector3(0, camera->height, 0).magnitude() + camera->distance, 1.5f);
}

// A wall 2.5 m behind the standing bike, and a trigger volume closer still.
class BikeCameraWallTest : public BikeScene {
 protected:
  static constexpr float kWallFace = -2.5f;

  void BuildExtras() override {
    GameObject* wall = GameObject::Create("Wall");
    // The box is 2 deep, so its centre lies 1 behind the face: centre at -3.5, front at -2.5. The
    // trigger below spans -1.5 to -1, between the bike and the wall. A camera between -2.5 and
    // -1.5 has therefore passed through the trigger and stopped before the wall.
    wall->transform()->SetPosition({0, 3, kWallFace - 1});
    wall->AddComponent<BoxCollider>()->SetSize({20, 6, 2});
    GameObject* zone = GameObject::Create("Zone");
    zone->transform()->SetPosition({0, 2, -1.25f});
    auto* trigger = zone->AddComponent<BoxCollider>();
    trigger->SetSize({20, 4, 0.5f});
    trigger->SetIsTrigger(true);
  }
};

TEST_F(BikeCameraWallTest, AWallPullsTheChaseCameraInFrontOfItATriggerDoesNot) {
  Load();
  Run(1);
  const float z = camera->transform()->position().z;
  EXPECT_GT(z, kWallFace) << "in front of the wall, not inside it";
  EXPECT_LT(z, -1.5f) << "the trigger volume does not block the view";
}

TEST_F(BikeCameraTest, SwitchingViewsCyclesThroughTheFixedViewsAndBack) {
  Load();
  const int views = static_cast<int>(camera->cameraSwitchView.size());
  ASSERT_GE(views, 1);
  // Switch 0 is the chase view and k is entry k - 1 of the fixed views, which is why the position
  // check below uses views - 1.
  for (int k = 1; k <= views; ++k) {
    camera->CameraSwitch();
    EXPECT_EQ(camera->Switch, k);
  }
  Run(1);
  EXPECT_LT(Vector3::Distance(camera->transform()->position(),
                              camera->cameraSwitchView[static_cast<size_t>(views - 1)]->position()),
            0.01f);
  // The counter stands at the last fixed view, so one more step, this time by key, has to wrap to
  // 0.
  Input::SetKey(KeyCode::C, true);
  Frame();
  EXPECT_EQ(camera->Switch, 0);
  // A counter written out of range (from a scenario or the console) goes back to the chase view.
  for (int written : {views + 3, std::numeric_limits<int>::max()}) {
    camera->Switch = written;
    camera->CameraSwitch();
    EXPECT_EQ(camera->Switch, 0) << written;
  }
}

TEST_F(BikeCameraTest, TouchControlsDriveTheBike) {
  Load();
  bike->controlMode = ControlMode::touch;
  bike->activeControl = true;
  camera->BikeAccelForward(1);
  camera->BikeSteer(-1);
  Run(1);
  EXPECT_EQ(bike->accel, 1);
  EXPECT_EQ(bike->steer, -1);
  EXPECT_GT(Speed(), 1);
  // Forward and back have separate handlers that feed one accel value, so forward is released
  // before back is pressed.
  camera->BikeAccelForward(0);
  camera->BikeAccelBack(-1);
  camera->BikeHandBrake(true);
  camera->BikeShift(true);
  Frame();
  EXPECT_EQ(bike->accel, -1);
  EXPECT_TRUE(bike->brake);
  EXPECT_TRUE(bike->shift);
}

TEST_F(BikeCameraTest, PoliceLightsFlashAndSoundOnlyWhileSwitchedOn) {
  Load();
  auto* police = bike->GetComponent<PoliceLights>();
  Light* red = police->RedLights[0];
  Light* blue = police->BlueLights[0];
  Frame();
  EXPECT_TRUE(police->policeAudioSource->mute());
  EXPECT_FALSE(red->isEnabled() || blue->isEnabled());

  // The key is held for a single frame and then released, so the lights switch once.
  Input::SetKey(KeyCode::E, true);
  Frame();
  Input::SetKey(KeyCode::E, false);
  EXPECT_TRUE(police->activeLight);
  // Steps of 0.05 s: red, off, red, off, blue, off, blue, off, then a pause, every 0.6 s.
  std::string pattern;
  // 24 steps of 0.05 s cover two cycles of 12 steps. The pattern searched for is 19 steps long, so
  // it is found even if the flashing starts up to five steps into the recording.
  for (int i = 0; i < 24; ++i) {
    Frame(0.05f);
    pattern += red->isEnabled() ? 'r' : blue->isEnabled() ? 'b' : '-';
  }
  EXPECT_NE(pattern.find("r-r-b-b-----r-r-b-b"), std::string::npos) << pattern;
  EXPECT_FALSE(police->policeAudioSource->mute());
  EXPECT_TRUE(police->policeAudioSource->isPlaying());

  camera->PoliceLightSwitch();
  Frame();
  EXPECT_FALSE(police->activeLight);
  EXPECT_TRUE(police->policeAudioSource->mute());
  EXPECT_FALSE(red->isEnabled() || blue->isEnabled());
}

}  // namespace
}  // namespace hs::game::test
