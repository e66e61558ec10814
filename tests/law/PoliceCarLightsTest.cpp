#include "law/PoliceCarLights.h"
#include "platform/render/Light.h"
#include "tests/law/LawScene.h"

namespace hs::game::test {
namespace {

// A sent car's light bar flashes red and blue in turn and its glow takes the lit colour; a
// parked car's bar and glow are dark.
class PoliceCarLightsTest : public LawScene {
 protected:
  PoliceCarLights* AddLights(PoliceCarController* car) {
    auto* lights = car->gameObject()->AddComponent<PoliceCarLights>();
    lights->car = car;
    auto* glow = GameObject::Create("Glow", car->transform())->AddComponent<Light>();
    glow->SetEnabled(false);
    lights->glow = glow;
    return lights;
  }
};

TEST_F(PoliceCarLightsTest, TheGlowFlashesWithTheLampsOnlyWhileTheCarIsSent) {
  Load();
  PoliceCarLights* lights = AddLights(Car(2, 0));
  Frames(2);
  EXPECT_EQ(lights->litColour, 0);
  EXPECT_FALSE(lights->glow->isEnabled());
  Car(2, 0)->isRuning = true;
  bool sawRed = false, sawBlue = false;
  for (int f = 0; f < 30; ++f) {
    Frames(1);
    ASSERT_NE(lights->litColour, 0);
    EXPECT_TRUE(lights->glow->isEnabled());
    const Color c = lights->glow->color();
    if (lights->litColour == 1) sawRed = sawRed || c.r > c.b;
    if (lights->litColour == 2) sawBlue = sawBlue || c.b > c.r;
  }
  EXPECT_TRUE(sawRed && sawBlue);
  Car(2, 0)->OnPoliceCarReset();
  Frames(1);
  EXPECT_EQ(lights->litColour, 0);
  EXPECT_FALSE(lights->glow->isEnabled());
}

}  // namespace
}  // namespace hs::game::test
