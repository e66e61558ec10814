/*
 * Checks when street lamps and the tagged window switch with the sky's hour, and what a collision
 * does to a lamp. The sky's clock is stopped, so a test sets the hour itself and plays one frame
 * for the lamp to act on it. Collisions are handed straight to the lamp's handler without any
 * physics.
 */
#include "platform/physics/Collision.h"
#include "sky/StreetLightController.h"
#include "tests/sky/SkyFixture.h"

namespace hs::game::test {
namespace {

class StreetLightTest : public SkyFixture {
 protected:
  void SetUp() override {
    SkyFixture::SetUp();
    sky = MakeSky();
    // A day length of zero stops the clock, so the hour given to At is not moved on by the frame
    // that follows.
    sky->dayCycle = 0;
    window = GameObject::Create("Window");
    window->SetTag("ExperimentLight");
    GameObject* post = GameObject::Create("Lamp");
    lamp = post->AddComponent<StreetLightController>();
    lamp->SpotLight = Lamp(post, "Spot");
    lamp->PointLight = Lamp(post, "Point");
  }
  static GameObject* Lamp(GameObject* post, const char* name) {
    GameObject* o = GameObject::Create(name, post->transform());
    // 7 differs from the switched values 0, 50 and 300, so reading it back proves that no switch
    // has happened yet.
    o->AddComponent<Light>()->SetIntensity(7);
    return o;
  }
  float Spot() const { return lamp->SpotLight->GetComponent<Light>()->intensity(); }
  float Point() const { return lamp->PointLight->GetComponent<Light>()->intensity(); }
  void At(float hour) {
    sky->timeline = hour;
    Frames(1, 0.02f);
  }
  void HitBy(const char* tag) {
    GameObject* other = GameObject::Create("Other");
    other->SetTag(tag);
    Collision c;
    c.gameObject = other;
    lamp->OnCollisionEnter(c);
  }

  SkyController* sky = nullptr;
  GameObject* window = nullptr;
  StreetLightController* lamp = nullptr;
};

TEST_F(StreetLightTest, LampsSwitchOnlyInsideTheOpenWindowsAndKeepTheirStateOutside) {
  At(12);
  EXPECT_EQ(Spot(), 7.f);  // the first switch is the morning one
  EXPECT_TRUE(lamp->day);
  // Both ends of the morning window are excluded: 7.0 and 7.5 change nothing, while 7.2 switches.
  for (float edge : {7.f, 7.5f}) {
    At(edge);
    EXPECT_TRUE(lamp->day) << edge;
  }
  At(7.2f);
  // The flag tells which switch comes next, not whether the lamps are lit: it is true until the
  // morning switch puts them out, and true again once the evening switch lights them.
  EXPECT_FALSE(lamp->day);
  EXPECT_EQ(Spot() + Point(), 0.f);
  EXPECT_FALSE(window->activeSelf());
  // The evening window's edges are excluded too, and at 12 and 23 the lamps keep the state the
  // morning left.
  for (float edge : {17.f, 17.5f, 12.f, 23.f}) {
    At(edge);
    EXPECT_FALSE(lamp->day) << edge;
  }
  At(17.2f);
  EXPECT_TRUE(lamp->day);
  EXPECT_EQ(Spot(), 50.f);
  EXPECT_EQ(Point(), 300.f);
  EXPECT_TRUE(window->activeSelf());
}

TEST_F(StreetLightTest, OnlyAVehicleBreaksTheLampForGood) {
  At(12);
  HitBy("Player");
  EXPECT_EQ(Spot(), 7.f);
  EXPECT_TRUE(lamp->SpotLight->GetComponent<Light>()->isEnabled());
  HitBy("Vehicle");
  EXPECT_EQ(Spot() + Point(), 0.f);
  EXPECT_FALSE(lamp->SpotLight->GetComponent<Light>()->isEnabled());
  EXPECT_FALSE(lamp->PointLight->GetComponent<Light>()->isEnabled());
  // The morning has to come first: the evening switch is only due once the morning one has cleared
  // the flag.
  At(7.2f);
  At(17.2f);
  // The evening still sets the intensities, but the broken lights stay switched off.
  EXPECT_EQ(Spot(), 50.f);
  EXPECT_FALSE(lamp->SpotLight->GetComponent<Light>()->isEnabled());
  EXPECT_TRUE(window->activeSelf());
}

}  // namespace
}  // namespace hs::game::test
