/*
 * Checks how choosing a bike hands over input and camera, and how a rider tagged as the shop's
 * model is treated. Both fixtures change the scene in BuildExtras, which runs at the end of the
 * build, when bike, camera and rider exist but nothing has started yet.
 */
#include "bike/BikeSwitch.h"
#include "tests/bike/BikeScene.h"

namespace hs::game::test {
namespace {

// The built bike and two bare ones, each with its own fixed view; a switch between them.
class BikeSwitchTest : public BikeScene {
 protected:
  BikeSwitch* chooser = nullptr;
  std::vector<BikeControl*> bikes;

  void BuildExtras() override {
    // Assigning instead of appending drops pointers from an earlier build. The same order goes
    // into chooser->Bikes below, so index 1 means BikeB in both lists.
    bikes = {bike};
    for (const char* name : {"BikeB", "BikeC"}) {
      GameObject* other = GameObject::Create(name);
      other->AddComponent<Rigidbody>();
      auto* control = other->AddComponent<BikeControl>();
      control->bikeSetting.cameraSwitchView = {
          GameObject::Create(std::string(name) + "View", other->transform())->transform()};
      // The bare bikes have no rider, so each one's own transform stands in. That lets the test
      // tell whose rider the camera was given.
      control->bikeSetting.bikerMan = other->transform();
      bikes.push_back(control);
    }
    chooser = GameObject::Create("BikeSwitch")->AddComponent<BikeSwitch>();
    for (BikeControl* b : bikes) chooser->Bikes.push_back(b->transform());
    chooser->MyCamera = camera->gameObject();
  }
};

TEST_F(BikeSwitchTest, OnlyTheChosenBikeTakesInputAndTheCameraFollowsIt) {
  Load();
  // The starting values differ from the expected ones on purpose: a view other than 0 and three
  // active bikes make the reset and the two switch-offs visible.
  camera->Switch = 2;
  for (BikeControl* b : bikes) b->activeControl = true;
  chooser->CurrentBikeActive(1);
  EXPECT_FALSE(bikes[0]->activeControl);
  EXPECT_TRUE(bikes[1]->activeControl);
  EXPECT_FALSE(bikes[2]->activeControl);
  EXPECT_EQ(camera->target.get(), bikes[1]->transform());
  EXPECT_EQ(camera->Switch, 0) << "chase view";
  EXPECT_EQ(camera->cameraSwitchView, bikes[1]->bikeSetting.cameraSwitchView);
  EXPECT_EQ(camera->BikerMan.get(), bikes[1]->transform());
}

// The shop's display bike: its rider is tagged "ModelBike".
class BikeModelTest : public BikeScene {
 protected:
  void BuildExtras() override { rider->gameObject()->SetTag("ModelBike"); }
};

TEST_F(BikeModelTest, TheShopsDisplayBikeKeepsItsPose) {
  Load();
  Ride(1);
  Run(1);
  // The rider still works out its speed, so the missing animator parameters are not due to a bike
  // that stands still.
  EXPECT_GT(rider->speed, 0);
  EXPECT_FALSE(rider->animator->HasParameter("speed"));
  EXPECT_FALSE(rider->animator->HasParameter("grounded"));
}

}  // namespace
}  // namespace hs::game::test
