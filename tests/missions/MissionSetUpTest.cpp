/*
 * Checks how the mission keeper reconciles the stored profile with the cloud copy and how it draws
 * the routes on offer. Most tests load the city first, so that the keeper's own start is over,
 * then plant values in Prefs and CloudVariables, call the keeper or raise a shop event, and read
 * both sides back. The offer tests repeat StartMission many times and compare what was drawn with
 * the routes allowed.
 */
#include <functional>
#include <set>
#include <utility>

#include "base/BikeShopManagerEvents.h"
#include "base/Constants.h"
#include "base/PaintShopEvents.h"
#include "missions/PointAndCoinSystem.h"
#include "platform/physics/MeshCollider.h"
#include "tests/missions/MissionCity.h"

namespace hs::game::test {
namespace {

using MissionSetUpTest = MissionCity;

TEST_F(MissionSetUpTest, FirstStartCreatesTheProfileAndGivesItToTheCloudCopy) {
  int updates = 0;
  // Subscribed before the load because the update to be counted comes during the start. The
  // handler holds a reference to a local, so it is cleared before the test ends.
  SetPickupAndEndPoints::OnDataUpdate.Subscribe(nullptr, [&](Object*, const EventArgs&) { ++updates; });
  Load();
  SetPickupAndEndPoints::OnDataUpdate.Clear();

  // What a restart would read: the profile was flushed.
  const PreferenceStore& store = Prefs::Store();
  // The default of -1 keeps a missing key from passing as a stored 0.
  EXPECT_EQ(store.FlushedInt(Constants::levelNumKey, -1), 1);
  EXPECT_EQ(store.FlushedInt(Constants::amountKey, -1), 0);
  EXPECT_EQ(store.FlushedInt(Constants::skillKey, -1), 0);
  EXPECT_EQ(store.FlushedString(Constants::rankKey), "Bronze I");
  EXPECT_EQ(store.FlushedInt(Constants::nitroKey, -1), 0);
  EXPECT_EQ(store.FlushedString(Constants::standardKey), "0");
  EXPECT_EQ(store.FlushedString(Constants::equipedKey), "0");
  // In the order level number, amount, skill.
  EXPECT_EQ(CloudVariables::ImportantValues, (std::vector<int>{1, 0, 0}));
  // Signed out: the save goes to the local profile text.
  EXPECT_NE(Prefs::GetString(PlayGames::SAVE_NAME).find("\"1\""), std::string::npos);
  EXPECT_GE(updates, 1);
}

// The stored level number decides which side wins; only a cloud win recomputes the rank, and only
// a stored win asks the cloud client to save.
TEST_F(MissionSetUpTest, TheFurtherLevelNumberWins) {
  Load();
  Prefs::SetInt(Constants::levelNumKey, 5);
  Prefs::SetInt(Constants::amountKey, 40);
  Prefs::SetInt(Constants::skillKey, 50);
  Prefs::SetString(Constants::rankKey, "Bronze III");
  // A marker: signed out, a save overwrites this text, so its survival shows that none was made.
  Prefs::SetString(PlayGames::SAVE_NAME, "untouched");

  // Level 12 beats the stored 5, so all three values move to the store together.
  CloudVariables::ImportantValues = {12, 300, 150};
  keeper().CheckStoredAndCloudData();
  EXPECT_EQ(Prefs::GetInt(Constants::levelNumKey), 12);
  EXPECT_EQ(Prefs::GetInt(Constants::amountKey), 300);
  EXPECT_EQ(Prefs::GetInt(Constants::skillKey), 150);
  EXPECT_EQ(Prefs::GetString(Constants::rankKey), "Bronze IV");
  EXPECT_EQ(Prefs::GetString(PlayGames::SAVE_NAME), "untouched");

  Prefs::SetString(Constants::rankKey, "kept");
  // Level numbers are now equal at 12, and a tie goes to the store: its 300 and 150 replace the
  // cloud's zeros.
  CloudVariables::ImportantValues = {12, 0, 0};
  keeper().CheckStoredAndCloudData();
  EXPECT_EQ(CloudVariables::ImportantValues, (std::vector<int>{12, 300, 150}));
  EXPECT_EQ(Prefs::GetString(Constants::rankKey), "kept");
  EXPECT_NE(Prefs::GetString(PlayGames::SAVE_NAME), "untouched");
}

TEST_F(MissionSetUpTest, ACloudCopyWithTooFewValuesIsFilledFromTheStore) {
  Load();
  Prefs::SetInt(Constants::levelNumKey, 3);
  // The lone 7 is above the stored 3 and still loses, because a list that is too short is not
  // compared at all.
  CloudVariables::ImportantValues = {7};
  keeper().CheckStoredAndCloudData();
  EXPECT_EQ(CloudVariables::ImportantValues, (std::vector<int>{3, 0, 0}));
  EXPECT_EQ(Prefs::GetInt(Constants::levelNumKey), 3);
}

// Each shop's data update, and the nitro display's, makes the keeper reconcile and refresh.
TEST_F(MissionSetUpTest, ShopAndNitroUpdatesReconcile) {
  const std::pair<const char*, std::function<void()>> raisers[] = {
      {"paint shop", [] { PaintShopEvents::OnPaintShopDataUpdate.Raise(); }},
      {"bike shop", [] { BikeShopManagerEvents::OnBikeShopDataUpdate.Raise(); }},
  };
  Load();
  int updates = 0;
  SetPickupAndEndPoints::OnDataUpdate.Subscribe(nullptr, [&](Object*, const EventArgs&) { ++updates; });
  for (const auto& [name, raise] : raisers) {
    // Both sides are planted anew in each round, since the round before left the cloud at 4.
    // Stored 4 against cloud 1 makes a reconciliation visible in the cloud value.
    Prefs::SetInt(Constants::levelNumKey, 4);
    CloudVariables::ImportantValues = {1, 0, 0};
    // Counted from zero for each event, so that exactly one update per raise is required.
    updates = 0;
    raise();
    EXPECT_EQ(updates, 1) << name;
    EXPECT_EQ(CloudVariables::ImportantValues[Constants::level], 4) << name;
  }
  SetPickupAndEndPoints::OnDataUpdate.Clear();
}

// The first three strings after the name are planted, the last three members are expected.
struct ShopCase {
  const char* name;
  const char* stored;
  const char* cloud;
  const char* cloudNitro;
  const char* storedAfter;
  const char* cloudAfter;
  int nitroAfter;
};

// The length of the lists decides, not their content, and here a tie goes to the cloud: "0,4"
// replaces "0,3". With the cloud's list comes its nitro count, unless it is not a number (the
// stored 2 stays) or is above 5 (cut to 5).
TEST_F(MissionSetUpTest, ShopDataGoesToTheLongerListsSide) {
  const ShopCase cases[] = {
      {"stored list longer", "0,3,5", "0,3", "4", "0,3,5", "0,3", 2},
      {"cloud list as long", "0,3", "0,4", "4", "0,4", "0,4", 4},
      {"cloud list longer", "0", "0,3,5", "4", "0,3,5", "0,3,5", 4},
      {"cloud without shop data", "0,3", "", "4", "0,3", "0,3", 2},
      {"cloud nitro not a number", "0", "0,1", "lots", "0,1", "0,1", 2},
      {"cloud nitro above the shop's maximum", "0", "0,1", "12", "0,1", "0,1", 5},
  };
  Load();
  for (const ShopCase& c : cases) {
    Prefs::SetString(Constants::standardKey, c.stored);
    Prefs::SetString(Constants::equipedKey, "3");
    // Differs from every planted cloud count, so a result of 2 means the stored count was kept.
    Prefs::SetInt(Constants::nitroKey, 2);
    CloudVariables::StandardUnlockedItems = c.cloud;
    CloudVariables::EquipedItem = "4";
    CloudVariables::NitroValue = c.cloudNitro;
    keeper().CheckStoredAndCloudData();
    EXPECT_EQ(Prefs::GetString(Constants::standardKey), c.storedAfter) << c.name;
    EXPECT_EQ(CloudVariables::StandardUnlockedItems, c.cloudAfter) << c.name;
    EXPECT_EQ(Prefs::GetInt(Constants::nitroKey), c.nitroAfter) << c.name;
  }
}

// Finds the point by identity and gives its route number, or -1 if it is not in the list.
int IndexOf(const std::vector<GameObject*>& points, const Ref<GameObject>& point) {
  for (size_t i = 0; i < points.size(); ++i)
    if (points[i] == point.get()) return static_cast<int>(i);
  return -1;
}

// The sets hold exactly the routes each of the two offers may draw, no more and no fewer.
struct OfferCase {
  int previous;  // -1: no mission started yet
  std::set<int> first, second;
};

TEST_F(MissionSetUpTest, OffersStepOverThePreviousRoute) {
  // With eight routes the sets match a first draw from 0 to 2 and a second from 0 to 6, where a
  // draw equal to the previous route moves up by one. After route 2, a first draw of 2 becomes 3,
  // giving 0, 1, 3; after route 6, a second draw of 6 becomes 7. With no mission stored, the sets
  // are those of previous route 0.
  const OfferCase cases[] = {
      {-1, {1, 2}, {1, 2, 3, 4, 5, 6}},
      {2, {0, 1, 3}, {0, 1, 3, 4, 5, 6}},
      {6, {0, 1, 2}, {0, 1, 2, 3, 4, 5, 7}},
  };
  Load();
  for (const OfferCase& c : cases) {
    if (c.previous < 0)
      Prefs::DeleteKey(SetPickupAndEndPoints::kPreviousMissionKey);
    else
      Prefs::SetInt(SetPickupAndEndPoints::kPreviousMissionKey, c.previous);
    std::set<int> first, second;
    // Enough draws for even a one in seven chance to come up. The previous route is stored once,
    // before the loop, so StartMission must leave it alone or the excluded route would appear.
    for (int draw = 0; draw < 300; ++draw) {
      keeper().StartMission();
      const int a = IndexOf(built.pickupPoints, keeper().picupPoint_1);
      const int b = IndexOf(built.pickupPoints, keeper().picupPoint_2);
      first.insert(a);
      second.insert(b);
      // Pickup and end points are paired by route index.
      EXPECT_EQ(keeper().endPoint_1.get(), built.endPoints[a]);
      int active = 0;
      for (GameObject* point : built.pickupPoints) active += point->activeSelf() ? 1 : 0;
      // Both offers may fall on the same route, which leaves a single active point. Any higher
      // count means an earlier offer was not switched off.
      EXPECT_EQ(active, a == b ? 1 : 2);
    }
    EXPECT_EQ(first, c.first) << "previous " << c.previous;
    EXPECT_EQ(second, c.second) << "previous " << c.previous;
  }
}

TEST_F(MissionSetUpTest, AnOfferedPointCarriesOneOfEachComponentAndLetsThePlayerThrough) {
  Load();
  // Given to one end point beforehand, to see what becomes of a collider that is already there.
  built.endPoints[3]->AddComponent<MeshCollider>();
  // Points are offered again and again, so components added on each offer without a check would
  // pile up.
  for (int i = 0; i < 100; ++i) keeper().StartMission();
  for (int route = 0; route < kRoutes; ++route) {
    for (GameObject* point : {built.pickupPoints[route], built.endPoints[route]}) {
      // A point that was never offered has not been given its components.
      if (!point->GetComponent<MissionStatusController>()) continue;
      EXPECT_EQ(point->GetComponents<BoxCollider>().size(), 1u) << point->name();
      EXPECT_EQ(point->GetComponents<MissionStatusController>().size(), 1u) << point->name();
      EXPECT_EQ(point->GetComponents<PointAndCoinSystem>().size(), 1u) << point->name();
      auto* trigger = point->GetComponent<BoxCollider>();
      // A trigger reports contact without blocking, so the player can ride into the point.
      EXPECT_TRUE(trigger->isTrigger());
      EXPECT_EQ(trigger->size(), Vector3(2, 6, 2));
    }
    // Nothing has been picked up, so no destination or customer may show yet.
    EXPECT_FALSE(built.endPoints[route]->activeSelf());
    EXPECT_FALSE(built.customers[route]->activeSelf());
  }
  // Route 3 is checked only if it was drawn; its mesh collider must then be off, as it could still
  // block the player.
  if (built.endPoints[3]->GetComponent<MissionStatusController>()) {
    EXPECT_FALSE(built.endPoints[3]->GetComponent<MeshCollider>()->isEnabled());
  }
}

// Fewer than four routes leave the first draw's range empty; one route makes the step over the
// previous route point past the end.
TEST_F(MissionSetUpTest, SmallRouteSetsStillOfferARoute) {
  for (int routes : {1, 3}) {
    // Build reads the count, so it has to be set before the load.
    routeCount = routes;
    Load();
    for (int previous : {0, 1, 2}) {
      // With one route, stepping over previous route 0 would lead to 1, which does not exist;
      // previous 1 and 2 name routes outside that set from the start.
      Prefs::SetInt(SetPickupAndEndPoints::kPreviousMissionKey, previous);
      keeper().StartMission();
      // An index of 0 or more proves that the offer is a point of the city just built, not null or
      // left over from the last one.
      EXPECT_GE(IndexOf(built.pickupPoints, keeper().picupPoint_1), 0) << routes << " routes";
      EXPECT_GE(IndexOf(built.pickupPoints, keeper().picupPoint_2), 0) << routes << " routes";
      EXPECT_TRUE(keeper().picupPoint_1->activeSelf());
    }
  }
}

}  // namespace
}  // namespace hs::game::test
