/*
 * Runs the mission from contacts at route points. A contact by the player or a vehicle becomes
 * step 1 or 2 according to the point's own tag, and checkMissionStatus lets it through only when
 * it is the step after the static missionStatus that all points share. Starting sets the status
 * and raises the start event; completing resets it, raises the completion event and then pays out.
 * The payout updates the stored profile first, because the achievement, leaderboard and cloud
 * steps read from it.
 */
#include "missions/MissionStatusController.h"

#include <string>

#include "audio/AudioManager.h"
#include "base/Constants.h"
#include "base/NitroCharges.h"
#include "missions/AchievementBands.h"
#include "missions/PointAndCoinSystem.h"
#include "missions/SetPickupAndEndPoints.h"
#include "missions/TimeController.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Scene.h"
#include "platform/store/Prefs.h"
#include "profile/CloudVariables.h"
#include "profile/PlayGames.h"
#include "profile/Saturating.h"

namespace hs::game {

namespace {

constexpr int kAtPickup = 1;
constexpr int kAtEndPoint = 2;

void AddToStored(const std::string& key, int amount) {
  // Goes through Saturating::Add because overflow of a plain int sum is undefined.
  Prefs::SetInt(key, Saturating::Add(Prefs::GetInt(key), amount));
}

void SaveThroughCloudClient() {
  if (Ref<PlayGames> games = PlayGames::Instance()) games->SaveData();
}

}  // namespace

void MissionStatusController::Awake() {
  pointAndCoinSystem = GetComponent<PointAndCoinSystem>();
  aManager = FindObjectOfType<AudioManager>();
}

void MissionStatusController::OnTriggerEnter(Collider* other) { OnContact(other); }

// Lets a player who is already inside a point act as soon as its step comes due, without leaving
// and entering again.
void MissionStatusController::OnTriggerStay(Collider* other) { OnContact(other); }

void MissionStatusController::OnContact(Collider* other) {
  if (!other || !(other->CompareTag("Player") || other->CompareTag("Vehicle"))) return;
  if (CompareTag("PickupPoint")) {
    checkMissionStatus(kAtPickup);
    return;
  }
  if (CompareTag("EndPoint")) checkMissionStatus(kAtEndPoint);
}

// With status 0 a pickup point passes (1 = 0 + 1) and an end point is refused (2); with status 1
// it is the other way round.
void MissionStatusController::checkMissionStatus(int status) {
  // Only the next step of the mission acts, so repeated contacts change nothing.
  if (status != SetPickupAndEndPoints::missionStatus + 1) return;
  if (SetPickupAndEndPoints::missionStatus == 0) {
    StartDelivery();
    return;
  }
  if (SetPickupAndEndPoints::missionStatus == 1) CompleteDelivery();
}

void MissionStatusController::StartDelivery() {
  PlaySound("missionStart");
  // Set before the event is raised, so a subscriber that reads the status finds a running
  // delivery.
  SetPickupAndEndPoints::missionStatus = 1;
  TimeController::isTimeExcede = false;
  SetPickupAndEndPoints::startedPoint = gameObject()->name();
  OnMissionStartEvent.Raise(this, EventArgs::Empty);
}

void MissionStatusController::CompleteDelivery() {
  PlaySound("missionFinished");
  // Back to 0 before the event and the payout, so further contact at the end point cannot pay
  // twice.
  SetPickupAndEndPoints::missionStatus = 0;
  // The subscribers see the profile as it was before this delivery's reward.
  OnMissionCompleteEvent.Raise(this, EventArgs::Empty);
  FetchAndUpdatePlayerDate();
}

void MissionStatusController::PlaySound(const char* name) {
  if (aManager) aManager->PlaySound(name);
}

void MissionStatusController::FetchAndUpdatePlayerDate() {
  const std::string& levelKey = Constants::levelNumKey;
  // A value whose key is missing is left alone, not created.
  if (Prefs::HasKey(Constants::amountKey))
    AddToStored(Constants::amountKey, pointAndCoinSystem->RandomAmount(Prefs::GetInt(levelKey)));
  if (Prefs::HasKey(Constants::skillKey))
    AddToStored(Constants::skillKey, pointAndCoinSystem->SkillPoints(Prefs::GetInt(levelKey)));
  // The skill is read again after the reward has been added, so the rank fits the new total.
  if (Prefs::HasKey(Constants::rankKey))
    Prefs::SetString(Constants::rankKey, pointAndCoinSystem->RankGenerator(Prefs::GetInt(Constants::skillKey)));
  // The level rises last because both rewards are worked out from the level just played: at level
  // 12 the skill reward is 20, and only then does the level become 13.
  if (Prefs::HasKey(levelKey)) AddToStored(levelKey, 1);
  Prefs::Save();
  AchievementUnlocker();
  SaveScore();
}

void MissionStatusController::AchievementUnlocker() {
  const int band = AchievementBands::BandOf(Prefs::GetInt(Constants::skillKey));
  // Band 0, from a negative total, has no identifier to look up.
  if (band == 0) return;
  PlayGames::UnlockAchievement(AchievementBands::IdOf(band));
}

void MissionStatusController::SaveScore() {
  // A cloud copy read with fewer slots gets the missing ones rather than a write past its end.
  if (CloudVariables::ImportantValues.size() < 3) CloudVariables::ImportantValues.resize(3);
  CloudVariables::ImportantValues[Constants::level] = Prefs::GetInt(Constants::levelNumKey);
  CloudVariables::ImportantValues[Constants::earnedAmount] = Prefs::GetInt(Constants::amountKey);
  CloudVariables::ImportantValues[Constants::skills] = Prefs::GetInt(Constants::skillKey);
  CloudVariables::StandardUnlockedItems = Prefs::GetString(Constants::standardKey);
  CloudVariables::EquipedItem = Prefs::GetString(Constants::equipedKey);
  CloudVariables::NitroValue = NitroCharges::Text();
  PlayGames::AddScoreToLeaderboard(Settings::Get(PlayGames::kLeaderboardId),
                                   static_cast<std::int64_t>(CloudVariables::ImportantValues[Constants::skills]));
  SaveThroughCloudClient();
}

void MissionStatusController::Describe(TypeBuilder<MissionStatusController>& b) {
  using T = MissionStatusController;
  b.Field("pointAndCoinSystem", &T::pointAndCoinSystem);
  b.Field("aManager", &T::aManager);
  b.Op("checkMissionStatus", &T::checkMissionStatus);
  b.Op("FetchAndUpdatePlayerDate", &T::FetchAndUpdatePlayerDate);
  b.Op("AchievementUnlocker", &T::AchievementUnlocker);
  b.Op("SaveScore", &T::SaveScore);
  b.EventField("OnMissionStartEvent", OnMissionStartEvent);
  b.EventField("OnMissionCompleteEvent", OnMissionCompleteEvent);
}

HS_REGISTER(MissionStatusController);

}  // namespace hs::game
