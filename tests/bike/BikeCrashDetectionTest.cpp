/*
 * Checks which ground tags make the trigger right the bike, and that a crash in progress prevents
 * it. The detector calls the bike camera, whose restTime leaves zero when a righting starts, and
 * that is the sign the test reads. The crash flag is static, so it is cleared before and after
 * each test.
 */
#include "bike/BikeCrashDetection.h"

#include <gtest/gtest.h>

#include "bike/BikeCamera.h"
#include "bike/BikeControl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/SceneManager.h"

namespace hs::game::test {
namespace {

// The righting trigger with a bike camera that is never started: only its righting is used.
class BikeCrashDetectionTest : public ::testing::Test {
 protected:
  BikeCrashDetection* detection = nullptr;
  BikeCamera* camera = nullptr;

  void SetUp() override {
    BikeControl::iscrash = false;
    SceneManager::Register("Righting", [this](Scene&) {
      GameObject* bike = GameObject::Create("Bike");
      GameObject* holder = GameObject::Create("BikeCamera");
      camera = holder->AddComponent<BikeCamera>();
      camera->myRigidbody = bike->AddComponent<Rigidbody>();
      // Switched off before a frame can run, so the camera's own updates don't change restTime
      // between the call and the check.
      holder->SetActive(false);
      detection = GameObject::Create("Detector", bike->transform())->AddComponent<BikeCrashDetection>();
      detection->bikeCamera = camera;
      detection->motorBike = bike;
    });
    SceneManager::LoadScene("Righting");
  }
  void TearDown() override {
    BikeControl::iscrash = false;
    Engine::Shutdown();
    // The registered builder captures this fixture, so it must be removed before the fixture is
    // destroyed.
    SceneManager::ClearRegistrations();
  }
  static Collider* Ground(const char* tag) {
    GameObject* ground = GameObject::Create(tag);
    ground->SetTag(tag);
    return ground->AddComponent<BoxCollider>();
  }
};

TEST_F(BikeCrashDetectionTest, GrassAndRoadRightTheBikeOnlyWhileNoCrashRuns) {
  const struct {
    const char* tag;
    bool crashing;
    bool righted;
  } cases[] = {
      {"Grass", false, true}, {"Road", false, true},      {"Road", true, false},
      {"Grass", true, false}, {"Footpath", false, false}, {"Player", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tag << (c.crashing ? " during a crash" : ""));
    // A righting in an earlier row leaves restTime above zero, which would look like a result of
    // this row.
    camera->restTime = 0;
    BikeControl::iscrash = c.crashing;
    detection->OnTriggerEnter(Ground(c.tag));
    EXPECT_EQ(camera->restTime != 0, c.righted);
  }
}

}  // namespace
}  // namespace hs::game::test
