/*
 * Plays missions in a built city by touching pickup and end points or raising controller events,
 * then checks the mission state, the stored profile, the cloud copy and which objects are visible.
 * A delivery has a fixed order: Load or LoadSignedIn, PickUp, which returns the route taken, then
 * a touch at that route's end point. Tests that deliver repeatedly call StartMission on the keeper
 * before the next PickUp. The fixture's event handlers count starts and completions, so contacts
 * that must not count can be told from those that do.
 */
#include <climits>

#include "base/Constants.h"
#include "missions/AchievementBands.h"
#include "platform/anim/Animator.h"
#include "tests/missions/MissionCity.h"

namespace hs::game::test {
namespace {

class MissionStatusTest : public MissionCity {
 protected:
  void SetUp() override {
    MissionCity::SetUp();
    MissionStatusController::OnMissionStartEvent.Subscribe(nullptr, [this](Object*, const EventArgs&) { ++starts; });
    MissionStatusController::OnMissionCompleteEvent.Subscribe(nullptr, [this](Object*, const EventArgs&) {
      ++completes;
      // Read inside the handler, so it keeps the store's level at the moment of the event. A first
      // delivery shows 1 here although the store holds 2 once the touch returns.
      levelSeenAtCompletion = Prefs::GetInt(Constants::levelNumKey);
    });
  }

  int starts = 0;
  int completes = 0;
  int levelSeenAtCompletion = 0;
};

TEST_F(MissionStatusTest, PickupOpensTheRouteAndStartsItsCountdown) {
  Load();
  // Set before the pickup and under the offered route, because starting the mission takes its
  // countdown from this entry: 123 here becomes timeLeft 123.
  keeper().countDownTimes[Offered()] = 123;
  const int route = PickUp();

  EXPECT_EQ(SetPickupAndEndPoints::missionStatus, 1);
  EXPECT_EQ(SetPickupAndEndPoints::startedPoint, built.pickupPoints[route]->name());
  EXPECT_TRUE(SetPickupAndEndPoints::timeAssign);
  EXPECT_FLOAT_EQ(TimeController::timeLeft, 123.f);
  // The fallback of -1 is no route index, so a key that was never written fails the check instead
  // of passing as route 0.
  EXPECT_EQ(Prefs::GetInt(SetPickupAndEndPoints::kPreviousMissionKey, -1), route);
  EXPECT_EQ(starts, 1);
  // All pickup points hide, while the end point and the customer show for the chosen route alone.
  for (int i = 0; i < kRoutes; ++i) {
    EXPECT_FALSE(built.pickupPoints[i]->activeSelf()) << i;
    EXPECT_EQ(built.endPoints[i]->activeSelf(), i == route) << i;
    EXPECT_EQ(built.customers[i]->activeSelf(), i == route) << i;
  }
  EXPECT_TRUE(bikeModel->transform()->Find("PizzaBox")->gameObject()->activeSelf());
}

TEST_F(MissionStatusTest, OnlyThePlayerOrItsVehicleAtTheNextStepCounts) {
  Load();
  const int route = Offered();
  GameObject* pickup = built.pickupPoints[route];
  GameObject* end = built.endPoints[route];
  GameObject* stranger = GameObject::Create("Stranger");
  stranger->SetTag("AIVehicle");

  // Three contacts that must change nothing: no collider at all, a collider whose object is tagged
  // AIVehicle, and the player at the end point before a pickup.
  PointController(pickup).OnTriggerEnter(nullptr);
  Touch(pickup, stranger->AddComponent<BoxCollider>());
  Touch(end, player);  // no mission runs yet
  EXPECT_EQ(SetPickupAndEndPoints::missionStatus, 0);
  EXPECT_EQ(starts, 0);

  // Walker and bike arrive in the same step.
  Touch(pickup, vehicle);
  // The second contact reaches the point through the stay callback after the vehicle has already
  // started the mission. The count must remain 1.
  PointController(pickup).OnTriggerStay(player);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(SetPickupAndEndPoints::missionStatus, 1);

  Touch(end, vehicle);
  // The same pair of contacts at the end point completes one mission, not two.
  PointController(end).OnTriggerStay(player);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(SetPickupAndEndPoints::missionStatus, 0);
}

TEST_F(MissionStatusTest, FirstDeliveryPaysTheFreshProfile) {
  LoadSignedIn();
  const int route = PickUp();
  Touch(built.endPoints[route], player);

  EXPECT_EQ(levelSeenAtCompletion, 1);  // the completion's handlers run before the reward
  // The draw starts at 1 and stays below twice the level, so level 1 can only pay 1. That makes an
  // exact check possible despite the random amount.
  EXPECT_EQ(Prefs::GetInt(Constants::amountKey), 1);
  EXPECT_EQ(Prefs::GetInt(Constants::skillKey), 10);
  EXPECT_EQ(Prefs::GetString(Constants::rankKey), "Bronze I");
  EXPECT_EQ(Prefs::GetInt(Constants::levelNumKey), 2);
  // The flushed value is the one from the last save, so this holds only if the delivery saves the
  // store as well as changing it.
  EXPECT_EQ(Prefs::Store().FlushedInt(Constants::levelNumKey), 2);
  // Skill 10 lies in the first band, which runs from 0 to 19.
  EXPECT_EQ(services->UnlockedAchievements(), AchievementBands::IdOf(1));
  EXPECT_EQ(services->LastLeaderboardScore(), 10);
  EXPECT_EQ(CloudVariables::ImportantValues, (std::vector<int>{2, 1, 10}));
}

TEST_F(MissionStatusTest, RewardFollowsTheLevelBeforeTheDelivery) {
  LoadSignedIn();
  // The money is random, so the delivery is repeated from the same reset profile to try its bounds
  // of 1 and 19.
  for (int delivery = 0; delivery < 20; ++delivery) {
    Prefs::SetInt(Constants::levelNumKey, 10);
    Prefs::SetInt(Constants::amountKey, 0);
    Prefs::SetInt(Constants::skillKey, 1990);
    const int route = PickUp();
    Touch(built.endPoints[route], player);
    EXPECT_GE(Prefs::GetInt(Constants::amountKey), 1);
    EXPECT_LE(Prefs::GetInt(Constants::amountKey), 19);
    // Level 10 pays 10 points, giving 1990 + 10 = 2000. Had the level been raised first, level 11
    // would pay 20 and the result would be 2010.
    EXPECT_EQ(Prefs::GetInt(Constants::skillKey), 2000);
    EXPECT_EQ(Prefs::GetString(Constants::rankKey), "Silver V");
    EXPECT_EQ(Prefs::GetInt(Constants::levelNumKey), 11);
    keeper().StartMission();
  }
  // 2000 is the lowest skill of band 10, so the achievement follows the skill after the reward.
  EXPECT_TRUE(services->AchievementUnlocked(AchievementBands::IdOf(10)));
  EXPECT_EQ(services->LastLeaderboardScore(), 2000);
}

// Counters at the ends of their range stay there: nothing wraps to the other sign, neither in the
// store nor in the cloud copy the delivery hands to the cloud client.
TEST_F(MissionStatusTest, ADeliveryAtTheIntegerLimitsSaturates) {
  // The first three fields are stored before the delivery, the others are expected after it. The
  // amount has only a lower bound because its reward is drawn at random.
  struct Limits {
    int level, amount, skill;
    int levelAfter, amountAtLeast, skillAfter;
  };
  // In the second row the level and the amount each reach INT_MAX with an increase of 1, and skill
  // stays 0 because levels above 110 pay no points. In the third, level 5 pays 10 points, which
  // would carry INT_MAX - 3 past the limit, so skill stops at INT_MAX.
  const Limits cases[] = {
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {INT_MAX - 1, INT_MAX - 1, 0, INT_MAX, INT_MAX, 0},
      {5, INT_MAX, INT_MAX - 3, 6, INT_MAX, INT_MAX},
  };
  Load();
  for (const Limits& c : cases) {
    Prefs::SetInt(Constants::levelNumKey, c.level);
    Prefs::SetInt(Constants::amountKey, c.amount);
    Prefs::SetInt(Constants::skillKey, c.skill);
    const int route = PickUp();
    Touch(built.endPoints[route], player);
    EXPECT_EQ(Prefs::GetInt(Constants::levelNumKey), c.levelAfter) << c.level;
    EXPECT_GE(Prefs::GetInt(Constants::amountKey), c.amountAtLeast) << c.level;
    EXPECT_EQ(Prefs::GetInt(Constants::skillKey), c.skillAfter) << c.level;
    EXPECT_EQ(CloudVariables::ImportantValues[Constants::level], c.levelAfter) << c.level;
    // A wrapped sum would be negative, so checking the sign is enough for the cloud copy of the
    // amount.
    EXPECT_GT(CloudVariables::ImportantValues[Constants::earnedAmount], 0) << c.level;
    keeper().StartMission();
  }
}

TEST_F(MissionStatusTest, AMissingProfileKeySkipsItsRewardStep) {
  Load();
  // Deleted after Load, so that the delivery itself meets the gaps. A missing key is left missing
  // rather than created with a default, and the skill and level steps still run.
  Prefs::DeleteKey(Constants::amountKey);
  Prefs::DeleteKey(Constants::rankKey);
  const int route = PickUp();
  Touch(built.endPoints[route], player);
  EXPECT_FALSE(Prefs::HasKey(Constants::amountKey));
  EXPECT_FALSE(Prefs::HasKey(Constants::rankKey));
  EXPECT_EQ(Prefs::GetInt(Constants::skillKey), 10);
  EXPECT_EQ(Prefs::GetInt(Constants::levelNumKey), 2);
}

TEST_F(MissionStatusTest, TheDeliveredCustomerTakesThePizzaAndLeaves) {
  Load();
  const int route = PickUp();
  GameObject* customer = built.customers[route];
  GameObject* pizza = customer->transform()->Find("Pizza")->gameObject();
  EXPECT_FALSE(pizza->activeSelf());
  Touch(built.endPoints[route], player);

  EXPECT_TRUE(pizza->activeSelf());
  EXPECT_TRUE(customer->GetComponent<Animator>()->GetBool("PizzaActive"));
  // The other routes' customers keep their pizza hidden; the handover touches the delivered one
  // alone.
  for (int i = 0; i < kRoutes; ++i) {
    if (i == route) continue;
    EXPECT_FALSE(built.customers[i]->transform()->Find("Pizza")->gameObject()->activeSelf()) << i;
  }
  // The customer leaves about 15 seconds after the delivery: still there at 14.8, gone by 15.2.
  // The margins leave room for the length of a frame.
  Play(14.8f);
  EXPECT_TRUE(customer->activeSelf());
  Play(0.4f);
  EXPECT_FALSE(customer->activeSelf());

  // Offered again later, the customer waits with the pizza hidden.
  customer->SetActive(true);
  EXPECT_FALSE(pizza->activeSelf());
}

TEST_F(MissionStatusTest, ThePizzaBoxFollowsTheMission) {
  Load();
  GameObject* bikeBox = bikeModel->transform()->Find("PizzaBox")->gameObject();
  GameObject* figureBox = figure->transform()->Find("PizzaBox")->gameObject();
  EXPECT_FALSE(bikeBox->activeSelf());
  const int route = PickUp();
  EXPECT_TRUE(figureBox->activeSelf());

  // Switching models during the delivery shows the box on the one enabled.
  bikeModel->SetActive(false);
  // Hidden by hand while its model is off, so only enabling the model can bring the box back.
  bikeBox->SetActive(false);
  bikeModel->SetActive(true);
  EXPECT_TRUE(bikeBox->activeSelf());

  Touch(built.endPoints[route], player);
  EXPECT_TRUE(bikeBox->activeSelf());  // until the mission is wound up
  // The delivery has already ended the mission, but the box waits for this event before it hides.
  ComponentsController::OnMissionFailedOrSuccessEvent.Raise();
  EXPECT_FALSE(bikeBox->activeSelf());
  bikeModel->SetActive(false);
  // The reverse case: shown by hand with no mission running, the box must be hidden again when the
  // model is enabled.
  bikeBox->SetActive(true);
  bikeModel->SetActive(true);
  EXPECT_FALSE(bikeBox->activeSelf());
}

TEST_F(MissionStatusTest, AFailureSendsTheCustomersAwayAndTheWindUpOffersAgain) {
  Load();
  const int route = PickUp();
  // Failure comes in two steps. This event hides the customer; the next one resets the status and
  // the timer, closes the end point and puts a pickup point back on offer.
  ComponentsController::OnMissionFailedEvent.Raise();
  EXPECT_FALSE(built.customers[route]->activeSelf());
  ComponentsController::OnMissionFailedOrSuccessEvent.Raise();
  EXPECT_EQ(SetPickupAndEndPoints::missionStatus, 0);
  EXPECT_FALSE(SetPickupAndEndPoints::timeAssign);
  EXPECT_FALSE(built.endPoints[route]->activeSelf());
  EXPECT_TRUE(keeper().picupPoint_1->activeSelf());
}

}  // namespace
}  // namespace hs::game::test
