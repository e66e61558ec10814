#include <cmath>
#include <stdexcept>

#include "platform/math/Mathf.h"

#include "platform/math/Quaternion.h"
#include "tests/sky/SkyFixture.h"

namespace hs::game::test {
namespace {

using SkyControllerTest = SkyFixture;

// The clock with a one-minute day (0.4 hours a second), so one frame can cross midnight.
TEST_F(SkyControllerTest, TheClockRunsWithScaledTimeWrapsToExactlyZeroAndStandsStillWithoutADayLength) {
  SkyController* sky = MakeSky();
  sky->dayCycle = 1;
  Frames(1, 0.05f);
  EXPECT_NEAR(sky->timeline, 6.02f, 1e-4);
  sky->timeline = 23.99f;
  Frames(1, 0.05f);
  EXPECT_EQ(sky->timeline, 0.f);
  Time::SetTimeScale(0);
  Frames(10, 0.05f);
  EXPECT_EQ(sky->timeline, 0.f);
  Time::SetTimeScale(1);
  // The day's length is read once at start: a later change does nothing.
  sky->dayCycle = 0;
  Frames(1, 0.05f);
  EXPECT_NEAR(sky->timeline, 0.02f, 1e-4);
  // Without a positive day length the clock never moves.
  SkyController* still = MakeSky();
  SkyController* backwards = MakeSky();
  still->dayCycle = 0;
  backwards->dayCycle = -5;
  Frames(30, 0.1f);
  EXPECT_EQ(still->timeline, 6.f);
  EXPECT_EQ(backwards->timeline, 6.f);
}

// The sun rises at 6 and sets at 18 whatever the latitude; the light follows the sun by day and
// the moon (opposite it) by night.
TEST_F(SkyControllerTest, DayAndNightSwitchAtTheSunsElevationWithZeroCountingAsDay) {
  SkyController* sky = MakeSky();
  sky->dayCycle = 0;
  sky->latitude = 28;
  struct Row {
    float hour;
    bool day;
  };
  for (Row row :
       {Row{5.99f, false}, Row{6, true}, Row{12, true}, Row{17.99f, true}, Row{18.01f, false}, Row{0, false}}) {
    sky->timeline = row.hour;
    // The moon's direction trails the sun's by a frame, which trails the clock by one.
    Frames(3, 0.02f);
    SCOPED_TRACE(row.hour);
    EXPECT_EQ(sky->IsDaytime(), row.day);
    const Vector3 toSun = -sky->sunTransform->forward();
    const Vector3 light = sky->lightTransform->forward();
    EXPECT_NEAR(Vector3::Dot(light, row.day ? -toSun : toSun), 1, 1e-3);
    EXPECT_NEAR(Vector3::Dot(-sky->moonTransform->forward(), toSun), -1, 1e-3);
  }
  sky->timeline = 12;
  Frames(2, 0.02f);
  EXPECT_NEAR((-sky->sunTransform->forward()).y, std::cos(28 * Mathf::Deg2Rad), 1e-4);
}

TEST_F(SkyControllerTest, TheCloudPhaseGrowsWithTheSpeedAndWrapsOnceAtOne) {
  SkyController* sky = MakeSky();
  sky->cloudRotationSpeed = 0.1f;
  Frames(1, 1.f / 60);
  const float start = Shader::GetGlobalFloat("_CloudRotationSpeed");
  Frames(300, 1.f / 60);
  EXPECT_NEAR(Shader::GetGlobalFloat("_CloudRotationSpeed") - start, 0.5f, 1e-3);
  Frames(300, 1.f / 60);
  EXPECT_LT(Shader::GetGlobalFloat("_CloudRotationSpeed"), 0.01f);
}

TEST_F(SkyControllerTest, OutputListsAreSampledAtTheFramesTimeAndRefuseAnIndexOutside) {
  SkyController* sky = MakeSky();
  sky->dayCycle = 0;
  sky->timeline = 12;
  sky->outputCurveList.push_back(AnimationCurve::Linear(0, 0, 24, 48));
  Gradient g;
  g.SetKeys({{Color::black, 0}, {Color::white, 1}}, {});
  sky->outputGradientList.push_back(g);
  Frames(1, 0.02f);
  EXPECT_NEAR(sky->GetCurveOutput(0), 24, 1e-3);
  EXPECT_NEAR(sky->GetGradientOutput(0).r, 0.5f, 1e-3);
  EXPECT_THROW(sky->GetCurveOutput(1), std::out_of_range);
  EXPECT_THROW(sky->GetCurveOutput(-1), std::out_of_range);
  EXPECT_THROW(sky->GetGradientOutput(1), std::out_of_range);
}

TEST_F(SkyControllerTest, TheSkyModeChoosesTheShaderTheSkyBoxAndTheDome) {
  SkyController* sky = MakeSky();
  sky->skyMaterial = Material::Create("Sky", "Standard");
  GameObject* dome = GameObject::Create("Skydome", sky->transform());
  sky->skydomeTransform = dome->transform();
  struct Row {
    int skyMode, cloudMode;
    const char* shader;
    bool box, domeActive;
  };
  for (Row row : {Row{0, 0, "[Sky]/VertexSky", false, true}, Row{0, 3, "[Sky]/VertexCloud", false, true},
                  Row{1, 0, "[Sky]/PixelSky", true, false}, Row{1, 1, "[Sky]/PixelCloud", true, false},
                  Row{7, 0, "[Sky]/PixelCloud", true, false}}) {
    sky->skyMode = row.skyMode;
    sky->cloudMode = row.cloudMode;
    sky->UpdateSkySettings();
    SCOPED_TRACE(row.skyMode * 10 + row.cloudMode);
    EXPECT_EQ(sky->skyMaterial->shader()->name(), row.shader);
    EXPECT_EQ(RenderSettings::skybox == sky->skyMaterial, row.box);
    EXPECT_EQ(dome->activeSelf(), row.domeActive);
  }
}

}  // namespace
}  // namespace hs::game::test
