/*
 * Counts how long a vehicle stays in the zone and turns a full count into a lower wanted level.
 * Entering starts the rising routine and leaving too early swaps it for the falling one; both work
 * on the same time field, so one must be stopped before the other starts. isRoutineNotRuning and
 * isNegProgRoutineRuning record which of them is active. isPlayerHided and OnHideSuccessEvent are
 * static and carry the result to other classes, while the bar only displays the count and may be
 * absent.
 */
#include "law/PlayerHidingScript.h"

#include "ads/PavoRewardedAd.h"
#include "ads/RewardedVideoAdWrapper.h"
#include "base/ComponentsControllerEvents.h"
#include "base/Constants.h"
#include "law/IllegalRideDetection.h"
#include "missions/SetPickupAndEndPoints.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Log.h"
#include "platform/services/character/ProgressBar.h"

namespace hs::game {

void PlayerHidingScript::Awake() {
  // The lookup belongs in Awake because Start already uses the bar through ShowBar.
  GameObject* bar = GameObject::Find(kHideBarPath);
  playerHidePB = bar ? bar->GetComponent<ProgressBar>() : nullptr;
  if (!playerHidePB)
    Log::Error("PlayerHidingScript on " + name() + ": no hide bar at \"" + kHideBarPath + "\"; hiding goes on unseen");
}

void PlayerHidingScript::Start() {
  IllegalRideDetection::OnTrafficCounterIncrement.Subscribe(this, &PlayerHidingScript::OntrafficCounterIncremented);
  ComponentsControllerEvents::OnResetEvent.Subscribe(this, &PlayerHidingScript::OnMissionReseted);
  PavoRewardedAd::OnPlayerReviveEvent.Subscribe(this, &PlayerHidingScript::OnPlayerRevived);
  RewardedVideoAdWrapper::OnPlayerReviveEvent.Subscribe(this, &PlayerHidingScript::OnPlayerRevived);
  if (playerHouseGround) playerHouseGround->SetActive(false);
  isNegProgRoutineRuning = false;
  // This flag is static and outlives a single zone object, so it is cleared here rather than left
  // at what an earlier scene set.
  isPlayerHided = false;
  isRoutineNotRuning = true;
  time = 0;
  ShowBar(false);
}

// ---- The zone's trigger ----

void PlayerHidingScript::OnTriggerEnter(Collider* other) {
  if (!other->gameObject()->CompareTag("Vehicle")) return;
  // A visit counts only during a mission, with the violation counter above the minimum, and while
  // no rising count is active; a second vehicle collider therefore cannot start another one.
  if (!isRoutineNotRuning || SetPickupAndEndPoints::missionStatus == 0 ||
      IllegalRideDetection::trafficCounter <= Constants::miniumViolatedRules)
    return;
  // A fall-back still in progress would lower time while the new visit raises it. Stopping it
  // leaves time as it stands, so the new count goes on from there.
  if (isNegProgRoutineRuning) {
    StopRoutine(hideNegetiveProg);
    isNegProgRoutineRuning = false;
  }
  ShowBar(true);
  hidePositiveProg = StartRoutine(HidingPositiveProgress());
}

void PlayerHidingScript::OnTriggerExit(Collider* other) {
  if (!other->gameObject()->CompareTag("Vehicle")) return;
  // Before the first second (bar at 0) or at success (bar full) the count goes on.
  const float bar = BarValue();
  if (!isRoutineNotRuning && bar > 0 && bar < ProgressBar::kMax) {
    isRoutineNotRuning = true;
    // The routine is stopped in the middle of its wait, so time and the bar still agree and the
    // fall-back can start from both.
    StopRoutine(hidePositiveProg);
    hideNegetiveProg = StartRoutine(HideNegativeProgress());
  }
  isPlayerHided = false;
}

// ---- Routines ----

Routine PlayerHidingScript::HidingPositiveProgress() {
  isRoutineNotRuning = false;
  isPlayerHided = true;
  for (;;) {
    // Reached one second after success: the full bar stays visible for that second, then the count
    // is cleared for the next visit.
    if (time > Constants::rulesViolationTimeLimit) {
      ShowBar(false);
      isRoutineNotRuning = true;
      SetBar(0);
      time = 0;
      co_return;
    }
    // The test is for equality so that success fires on a single pass; the next pass has time one
    // higher and ends in the branch above.
    if (time == Constants::rulesViolationTimeLimit) {
      isPlayerHided = false;
      OnHideSuccessEvent.Raise();
      IllegalRideDetection::TrafficCounterDecrement();
    }
    // Each second is worth ten points on the bar, so a time of 3 shows as 30.
    SetBar(static_cast<float>(time * 10));
    co_await WaitSeconds{1.f};
    ++time;
  }
}

Routine PlayerHidingScript::HideNegativeProgress() {
  isNegProgRoutineRuning = true;
  isPlayerHided = false;
  // Falls at the pace it rose: leaving at time 3 with the bar at 30 gives 20, 10 and 0 after one,
  // two and three seconds, and then the bar is hidden.
  while (time > 0) {
    co_await WaitSeconds{1.f};
    SetBar(BarValue() - 10.f);
    --time;
  }
  ShowBar(false);
  isNegProgRoutineRuning = false;
}

// ---- Events ----

void PlayerHidingScript::OntrafficCounterIncremented(Object*, const EventArgs&) {
  if (playerHouseGround) playerHouseGround->SetActive(true);
}

void PlayerHidingScript::OnMissionReseted() {
  if (playerHouseGround && playerHouseGround->activeSelf()) playerHouseGround->SetActive(false);
}

void PlayerHidingScript::OnPlayerRevived() { OnHideSuccessEvent.Raise(); }

// ---- The shared bar (the zone works without one) ----

void PlayerHidingScript::ShowBar(bool shown) {
  if (playerHidePB) playerHidePB->SetShown(shown);
}

void PlayerHidingScript::SetBar(float value) {
  if (playerHidePB) playerHidePB->SetValue(value);
}

float PlayerHidingScript::BarValue() const {
  // Without a bar the count stands in for it, so leaving early still falls back.
  return playerHidePB ? playerHidePB->value() : static_cast<float>(time * 10);
}

void PlayerHidingScript::Describe(TypeBuilder<PlayerHidingScript>& b) {
  using H = PlayerHidingScript;
  b.EventField("OnHideSuccessEvent", OnHideSuccessEvent);
  // Static members are registered by their own address, the others through a member pointer.
  b.Field("isPlayerHided", &isPlayerHided);
  b.Field("playerHidePB", &H::playerHidePB);
  b.Field("playerHouseGround", &H::playerHouseGround);
  b.Field("time", &H::time);
  b.Field("isRoutineNotRuning", &H::isRoutineNotRuning);
  b.Field("isNegProgRoutineRuning", &H::isNegProgRoutineRuning);
  b.Op("OnMissionReseted", &H::OnMissionReseted);
  b.Op("OnPlayerRevived", &H::OnPlayerRevived);
}

HS_REGISTER(PlayerHidingScript);

}  // namespace hs::game
