/*
 * Checks which vehicles, player object and controllers are active after each switch call on
 * VehiclesControl. The fixture fills its eleven object fields with separate empty objects, and
 * Vehicles() reads seven of them back in a fixed order, so a whole selection compares as one
 * vector. The tests call the Enable methods directly and read the result at once, without running
 * a frame.
 */
#include "rides/VehiclesControl.h"

#include <string>
#include <vector>

#include "tests/support/SceneFixture.h"

namespace hs::game::test {
namespace {

class VehiclesControlTest : public hs::test::SceneFixture {
 protected:
  VehiclesControl* vc = nullptr;

  void SetUp() override {
    SceneFixture::SetUp();
    Register("Garage", [this](Scene&) {
      vc = GameObject::Create("Selector")->AddComponent<VehiclesControl>();
      for (auto field : {&VehiclesControl::bikeOne, &VehiclesControl::bikeTwo, &VehiclesControl::bikeThree,
                         &VehiclesControl::bikeFour, &VehiclesControl::carOne, &VehiclesControl::carTwo,
                         &VehiclesControl::truck, &VehiclesControl::player, &VehiclesControl::playerController,
                         &VehiclesControl::carController, &VehiclesControl::bikeController})
        (vc->*field) = GameObject::Create("Vehicle");
    });
    Load("Garage");
  }

  // The shown vehicles, in the order bikes 1-4, car 1, car 2, truck.
  std::vector<bool> Vehicles() const {
    std::vector<bool> shown;
    for (auto field :
         {&VehiclesControl::bikeOne, &VehiclesControl::bikeTwo, &VehiclesControl::bikeThree, &VehiclesControl::bikeFour,
          &VehiclesControl::carOne, &VehiclesControl::carTwo, &VehiclesControl::truck})
      shown.push_back((vc->*field)->activeSelf());
    return shown;
  }
};

// The test calls nothing on the selector, so what it sees comes from loading the scene. Only car
// 1, at index 4, is hidden; car 2 and the truck are still shown beside the bikes.
TEST_F(VehiclesControlTest, StartShowsTheBikes) {
  EXPECT_TRUE(vc->bike);
  EXPECT_EQ(Vehicles(), (std::vector<bool>{true, true, true, true, false, true, true}));
  EXPECT_NE(Log::Joined().find("Here"), std::string::npos);
}

TEST_F(VehiclesControlTest, EnableCarShowsTheChosenVehicleOnly) {
  const struct {
    int value;
    std::vector<bool> shown;
  } cases[] = {
      {1, {false, false, false, false, true, false, false}},
      {2, {false, false, false, false, false, true, false}},
      {3, {false, false, false, false, false, false, true}},
      // Any other value leaves the vehicles as they were: the bikes, and the truck from case 3.
      {0, {true, true, true, true, false, false, true}},
      {4, {true, true, true, true, false, false, true}},
  };
  // All cases run on the same objects, so their order matters: moving the row for 3 would change
  // what the rows for 0 and 4 find.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Showing the bikes first makes the rows for 1 to 3 prove that EnableCar hides them, rather
    // than finding them hidden already.
    vc->EnableBike();
    vc->EnableCar(c.value);
    EXPECT_FALSE(vc->bike);
    EXPECT_FALSE(vc->player->activeSelf());
    EXPECT_FALSE(vc->playerController->activeSelf());
    EXPECT_FALSE(vc->bikeController->activeSelf());
    EXPECT_TRUE(vc->carController->activeSelf());
    EXPECT_EQ(Vehicles(), c.shown);
  }
}

TEST_F(VehiclesControlTest, PlayerAndAICarHideEveryVehicle) {
  vc->EnablePlayer();
  EXPECT_FALSE(vc->bike);
  // The 7 must match the number of fields that Vehicles() reads, as vectors of different length
  // never compare equal.
  EXPECT_EQ(Vehicles(), std::vector<bool>(7, false));
  EXPECT_TRUE(vc->player->activeSelf());
  EXPECT_TRUE(vc->playerController->activeSelf());
  EXPECT_FALSE(vc->carController->activeSelf());
  // This follows EnablePlayer on purpose: the player and its controller are active at this point,
  // so the checks below show that the call turns them off.
  vc->EnableAICar();
  EXPECT_EQ(Vehicles(), std::vector<bool>(7, false));
  EXPECT_FALSE(vc->player->activeSelf());
  EXPECT_FALSE(vc->playerController->activeSelf());
  EXPECT_FALSE(vc->carController->activeSelf());
  EXPECT_FALSE(vc->bikeController->activeSelf());
}

}  // namespace
}  // namespace hs::game::test
