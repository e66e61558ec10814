/*
 * Counts crash events and turns the one that reaches the limit into a stopped game with a panel
 * or, with no time left, into a raised time-limit event. Both panel buttons and the controller's
 * reset event end in the same reset handler, so count, time scale, panel and minimap are restored
 * in one place. Giving up restores the game first and then raises its own event with a reason.
 */
#include "controller/CrashAndReward.h"

#include <optional>
#include <string>

#include "base/Constants.h"
#include "controller/ComponentsController.h"
#include "missions/SetPickupAndEndPoints.h"
#include "missions/TimeController.h"
#include "platform/runtime/Time.h"

namespace hs::game {

namespace {
const std::string kTimeLimitReason = "Time limit exceeded";
}  // namespace

void CrashAndReward::Start() {
  crashedPanel->SetActive(false);
  ComponentsController::OnPlayerCrashedEvent.Subscribe(this, &CrashAndReward::OnPlayerCrashed);
  ComponentsController::OnResetEvent.Subscribe(this, &CrashAndReward::OnCrashedCounterReseted);
  componentsController = GetComponent<ComponentsController>();
}

void CrashAndReward::OnPlayerCrashed() {
  if (SetPickupAndEndPoints::missionStatus == 0) return;
  ++crashedCounter;
  // The count goes up before the comparison: with a limit of 2 the first crash returns here and
  // the second goes on.
  if (crashedCounter < Constants::crashedLimit) return;
  if (TimeController::timeLeft > 0) {
    ShowCrashedPanel();
    return;
  }
  // No time to go on with: the delivery fails as if its countdown had run out.
  TimeController::OnTimeLimitExceed.Raise(kTimeLimitReason, false, false, true);
}

void CrashAndReward::ShowCrashedPanel() {
  minimap->SetActive(false);
  settingbutton->SetActive(false);
  crashedPanel->SetActive(true);
  componentsController->MenuEnableSound();
  Time::SetTimeScale(0);
}

void CrashAndReward::OnCrashedCounterReseted() {
  crashedCounter = 0;
  Time::SetTimeScale(1);
  // Read before the panel is hidden; one line later the answer would be false every time.
  const bool panelWasOpen = crashedPanel->activeSelf();
  crashedPanel->SetActive(false);
  // Only the crash panel switched to the menu music. After any other pause the play music
  // comes back on its own, 5 s after the ending.
  if (panelWasOpen) componentsController->MenuDisableSound();
  minimap->SetActive(true);
}

void CrashAndReward::ResetGameLikeNormal() {
  Time::SetTimeScale(1);
  crashedPanel->SetActive(false);
  componentsController->MenuDisableSound();
  minimap->SetActive(true);
  settingbutton->SetActive(true);
  // The panel is already hidden here, so the handler finds it closed and does not call
  // MenuDisableSound a second time.
  OnCrashedCounterReseted();
}

void CrashAndReward::SkipRetry() {
  ResetGameLikeNormal();
  // The flags follow the event's order: off-road true, police and time limit false.
  OnPlayerMaximumCrashedEvent.Raise(Constants::maximumCrashedReason, true, false, false);
  minimap->SetActive(true);
  settingbutton->SetActive(true);
}

void CrashAndReward::Describe(TypeBuilder<CrashAndReward>& b) {
  using C = CrashAndReward;
  b.EventField("OnPlayerMaximumCrashedEvent", OnPlayerMaximumCrashedEvent);
  b.Field("crashedPanel", &C::crashedPanel);
  b.Field("minimap", &C::minimap);
  b.Field("settingbutton", &C::settingbutton);
  b.Field("componentsController", &C::componentsController);
  // Written from outside, the crash count must lie within what the game counts.
  b.Property(
      "crashedCounter", [](C& c) { return c.crashedCounter; },
      [](C& c, int count) -> std::optional<std::string> {
        // Both ends are accepted. A refused value returns the text and leaves the count as it was.
        if (count < 0 || count > Constants::crashedLimit)
          return std::to_string(count) + " is not a crash count in 0.." + std::to_string(Constants::crashedLimit);
        c.crashedCounter = count;
        return std::nullopt;
      });
  b.Op("OnPlayerCrashed", &C::OnPlayerCrashed);
  b.Op("OnCrashedCounterReseted", &C::OnCrashedCounterReseted);
  b.Op("ResetGameLikeNormal", &C::ResetGameLikeNormal);
  b.Op("SkipRetry", &C::SkipRetry);
}

HS_REGISTER(CrashAndReward);

}  // namespace hs::game
