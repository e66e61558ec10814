#include "missions/SetPickupAndEndPoints.h"

#include <algorithm>

#include "base/BikeShopManagerEvents.h"
#include "base/ComponentsControllerEvents.h"
#include "base/Constants.h"
#include "base/NitroCharges.h"
#include "base/PaintShopEvents.h"
#include "missions/MissionStatusController.h"
#include "missions/PointAndCoinSystem.h"
#include "missions/RankLadder.h"
#include "missions/TimeController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/runtime/Random.h"
#include "platform/store/Prefs.h"
#include "profile/CloudVariables.h"
#include "profile/ItemList.h"
#include "profile/JsonUtil.h"
#include "profile/PlayGames.h"

namespace hs::game {

namespace {

const Vector3 kTriggerSize{2, 6, 2};
constexpr size_t kProfileSlots = 3;

void SetActive(const Ref<GameObject>& object, bool active) { object->SetActive(active); }

template <class T>
T* Ensure(GameObject* point) {
  if (T* existing = point->GetComponent<T>()) return existing;
  return point->AddComponent<T>();
}

void StoreDefaultInt(const std::string& key, int value) {
  if (!Prefs::HasKey(key)) Prefs::SetInt(key, value);
}

void StoreDefaultString(const std::string& key, const std::string& value) {
  if (!Prefs::HasKey(key)) Prefs::SetString(key, value);
}

// A cloud copy read with fewer slots than the profile has is treated as a copy at level 0, so
// the stored profile wins and fills it, instead of a read past its end.
std::vector<int>& CloudValues() {
  std::vector<int>& values = CloudVariables::ImportantValues;
  if (values.size() < kProfileSlots) values.assign(kProfileSlots, 0);
  return values;
}

PlayGames* CloudClient() { return PlayGames::Instance().get(); }

}  // namespace

void SetPickupAndEndPoints::Start() {
  CreateStoredProfile();
  SubscribeToProfileChanges();
  FindRoutes();
  DisableStartAndPickPoint();
  StartMission();
  ComponentsControllerEvents::OnMissionFailedOrSuccessEvent.Subscribe(this, &SetPickupAndEndPoints::OnMissionFinished);
  MissionStatusController::OnMissionStartEvent.Subscribe(this, &SetPickupAndEndPoints::OnMissionStarted);
}

void SetPickupAndEndPoints::SubscribeToProfileChanges() {
  PlayGames::OnDataLoad.Subscribe(this, &SetPickupAndEndPoints::OnDataLoaded);
  PaintShopEvents::OnPaintShopDataUpdate.Subscribe(this, &SetPickupAndEndPoints::CheckStoredAndCloudData);
  BikeShopManagerEvents::OnBikeShopDataUpdate.Subscribe(this, &SetPickupAndEndPoints::CheckStoredAndCloudData);
  ComponentsControllerEvents::AddOnNitroValueChanged(this, [this] { CheckStoredAndCloudData(); });
  ComponentsControllerEvents::OnMissionFailedEvent.Subscribe(this, &SetPickupAndEndPoints::OnMissionFailed);
}

void SetPickupAndEndPoints::FindRoutes() {
  // The scene creates each route's three objects in route order, and the lookup keeps that order.
  auto find = [](const char* tag) {
    std::vector<Ref<GameObject>> found;
    for (GameObject* object : GameObject::FindGameObjectsWithTag(tag)) found.emplace_back(object);
    return found;
  };
  picupPoints = find("PickupPoint");
  endPoints = find("EndPoint");
  customers = find("Customers");
}

int SetPickupAndEndPoints::RouteCount() const {
  const size_t n = std::min({picupPoints.size(), endPoints.size(), customers.size(), countDownTimes.size()});
  return static_cast<int>(n);
}

void SetPickupAndEndPoints::DisableStartAndPickPoint() {
  for (auto& point : picupPoints) SetActive(point, false);
  for (int i = 0; i < RouteCount(); ++i) CloseRoute(i);
}

void SetPickupAndEndPoints::StartMission() {
  missionStatus = 0;
  timeAssign = false;
  for (auto& point : picupPoints) SetActive(point, false);
  for (auto& point : endPoints) SetActive(point, false);
  const int routes = RouteCount();
  if (routes == 0) return;
  const int previous = Prefs::GetInt(kPreviousMissionKey);
  OfferRoute(DrawRoute(routes / 2 - 1, previous) % routes, picupPoint_1, endPoint_1);
  OfferRoute(DrawRoute(routes - 1, previous) % routes, picupPoint_2, endPoint_2);
}

int SetPickupAndEndPoints::DrawRoute(int max, int previous) const {
  const int drawn = Random::Range(0, max);
  return drawn == previous ? drawn + 1 : drawn;
}

void SetPickupAndEndPoints::OfferRoute(int route, Ref<GameObject>& pickup, Ref<GameObject>& end) {
  pickup = picupPoints[route];
  end = endPoints[route];
  AddEnableComponents(pickup, true);
  AddEnableComponents(end, false);
}

void SetPickupAndEndPoints::AddEnableComponents(GameObject* point, bool enable) {
  point->SetActive(enable);
  auto* trigger = Ensure<BoxCollider>(point);
  // The reward calculator goes first: the point controller looks it up when it wakes.
  Ensure<PointAndCoinSystem>(point);
  Ensure<MissionStatusController>(point);
  trigger->SetIsTrigger(true);
  trigger->SetCenter(Vector3::zero);
  trigger->SetSize(kTriggerSize);
  // The player passes through the point.
  if (auto* mesh = point->GetComponent<MeshCollider>()) mesh->SetEnabled(false);
}

void SetPickupAndEndPoints::OnMissionStarted(Object*, const EventArgs&) {
  for (int i = 0; i < RouteCount(); ++i) {
    if (picupPoints[i]->name() != startedPoint) {
      SetActive(picupPoints[i], false);
      CloseRoute(i);
      continue;
    }
    OpenRoute(i);
  }
}

void SetPickupAndEndPoints::OpenRoute(int route) {
  Prefs::SetInt(kPreviousMissionKey, route);
  // Several routes may share the started point's name; the first one's countdown counts.
  if (!timeAssign) {
    TimeController::timeLeft = static_cast<float>(countDownTimes[route]);
    timeAssign = true;
  }
  SetActive(picupPoints[route], false);
  SetActive(endPoints[route], true);
  SetActive(customers[route], true);
}

void SetPickupAndEndPoints::CloseRoute(int route) {
  SetActive(endPoints[route], false);
  SetActive(customers[route], false);
}

void SetPickupAndEndPoints::OnMissionFinished() { StartMission(); }

void SetPickupAndEndPoints::OnMissionFailed() {
  for (int i = 0; i < RouteCount(); ++i) SetActive(customers[i], false);
}

void SetPickupAndEndPoints::OnDataLoaded() { CheckStoredAndCloudData(); }

void SetPickupAndEndPoints::CreateStoredProfile() {
  if (PlayGames* games = CloudClient()) games->LoadData();
  StoreDefaultInt(Constants::levelNumKey, Constants::defaultLevelNum);
  StoreDefaultInt(Constants::amountKey, Constants::defaultAmount);
  StoreDefaultInt(Constants::skillKey, Constants::defaultSkillValue);
  StoreDefaultString(Constants::rankKey, Constants::defaultRankValue);
  if (!NitroCharges::IsStored()) NitroCharges::Set(0);
  StoreDefaultString(Constants::standardKey, Constants::defaultZeroValue);
  StoreDefaultString(Constants::equipedKey, Constants::defaultZeroValue);
  TakeStoredShopData();
  Prefs::Save();
  CheckStoredAndCloudData();
}

// At scene start the cloud copy comes from the local copy or from the last scene, and the store's
// shop data is at least as new as either: the local copy may have been written before the store's
// last change (a purchase, a used charge, a new paint) reached it, a city without a keeper changes
// the store but not the local copy, and an unreadable local copy leaves the cloud copy's starting
// values. So the store's shop data fills the cloud copy before the first reconciliation; a cloud
// load that follows reconciles the cloud's own shop data as usual.
void SetPickupAndEndPoints::TakeStoredShopData() {
  CloudVariables::StandardUnlockedItems = Prefs::GetString(Constants::standardKey);
  CloudVariables::EquipedItem = Prefs::GetString(Constants::equipedKey);
  CloudVariables::NitroValue = NitroCharges::Text();
}

void SetPickupAndEndPoints::CheckStoredAndCloudData() {
  const int cloudLevel = CloudValues()[Constants::level];
  if (Prefs::GetInt(Constants::levelNumKey) < cloudLevel)
    TakeCloudProfile();
  else
    GiveStoredProfile();
  OnDataUpdate.Raise(this, EventArgs::Empty);
}

void SetPickupAndEndPoints::TakeCloudProfile() {
  const std::vector<int>& cloud = CloudValues();
  Prefs::SetInt(Constants::levelNumKey, cloud[Constants::level]);
  Prefs::SetInt(Constants::amountKey, cloud[Constants::earnedAmount]);
  Prefs::SetInt(Constants::skillKey, cloud[Constants::skills]);
  Prefs::SetString(Constants::rankKey, RankGenerator(Prefs::GetInt(Constants::skillKey)));
  CheckShopData();
  Prefs::Save();
}

void SetPickupAndEndPoints::GiveStoredProfile() {
  std::vector<int>& cloud = CloudValues();
  cloud[Constants::level] = Prefs::GetInt(Constants::levelNumKey);
  cloud[Constants::earnedAmount] = Prefs::GetInt(Constants::amountKey);
  cloud[Constants::skills] = Prefs::GetInt(Constants::skillKey);
  CheckShopData();
  if (PlayGames* games = CloudClient()) games->SaveData();
}

void SetPickupAndEndPoints::CheckShopData() {
  if (CloudVariables::StandardUnlockedItems.empty()) {
    CloudVariables::StandardUnlockedItems = Prefs::GetString(Constants::standardKey);
    CloudVariables::EquipedItem = Prefs::GetString(Constants::equipedKey);
    CloudVariables::NitroValue = NitroCharges::Text();
    Prefs::Save();
    return;
  }
  const int stored = ItemList::Count(Prefs::GetString(Constants::standardKey));
  if (ItemList::Count(CloudVariables::StandardUnlockedItems) >= stored) {
    Prefs::SetString(Constants::standardKey, CloudVariables::StandardUnlockedItems);
    Prefs::SetString(Constants::equipedKey, CloudVariables::EquipedItem);
    // A nitro text that is not a number leaves the stored count as it is.
    if (auto nitro = JsonUtil::ParseInt(CloudVariables::NitroValue)) NitroCharges::Set(*nitro);
  }
  Prefs::Save();
}

std::string SetPickupAndEndPoints::RankGenerator(int skillPoint) const { return RankLadder::RankOf(skillPoint); }

void SetPickupAndEndPoints::Describe(TypeBuilder<SetPickupAndEndPoints>& b) {
  using T = SetPickupAndEndPoints;
  b.Field("endPoints", &T::endPoints);
  b.Field("picupPoints", &T::picupPoints);
  b.Field("customers", &T::customers);
  b.Field("countDownTimes", &T::countDownTimes);
  b.Field("picupPoint_1", &T::picupPoint_1);
  b.Field("picupPoint_2", &T::picupPoint_2);
  b.Field("endPoint_1", &T::endPoint_1);
  b.Field("endPoint_2", &T::endPoint_2);
  b.Field("missionStatus", &missionStatus);
  b.Field("startedPoint", &startedPoint);
  b.Field("timeAssign", &timeAssign);
  b.EventField("OnDataUpdate", OnDataUpdate);
  b.Op("StartMission", &T::StartMission);
  b.Op("CheckStoredAndCloudData", &T::CheckStoredAndCloudData);
  b.Op("OnMissionFinished", &T::OnMissionFinished);
  b.Op("OnMissionFailed", &T::OnMissionFailed);
}

HS_REGISTER(SetPickupAndEndPoints);

}  // namespace hs::game
