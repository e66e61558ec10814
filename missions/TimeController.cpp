#include "missions/TimeController.h"

#include "base/ComponentsControllerEvents.h"
#include "missions/SetPickupAndEndPoints.h"
#include "platform/math/ClockText.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Text.h"
#include "sky/SkyController.h"

namespace hs::game {

namespace {
constexpr float kRedFrom = 30.f;  // seconds left below which the countdown turns red and blinks
const char* const kTimeLimitReason = "Time limit exceeded";
}  // namespace

void TimeController::Awake() {
  if (GameObject* sky = GameObject::FindWithTag("SkyController")) skyController = sky->GetComponent<SkyController>();
  time = GameObject::Find("Time")->GetComponent<Text>();
  countDown = GameObject::Find("CountDown")->GetComponent<Text>();
  countDown->SetEnabled(false);
}

void TimeController::Update() {
  // The clock shows the sky's time of day; without a sky it keeps its text.
  if (skyController) time->SetText(ClockText(skyController->timeline * 60 * 60));
  // The start menu shows no clock, whether or not a sky gives it a time.
  if (!ComponentsControllerEvents::isGameRunning) ShowClock(false);
  if (hasDeliveries && SetPickupAndEndPoints::missionStatus == 1 && SetPickupAndEndPoints::timeAssign) {
    CountDown();
    return;
  }
  ShowCountDown(false);
  if (ComponentsControllerEvents::isGameRunning) ShowClock(true);
}

void TimeController::CountDown() {
  ShowCountDown(true);
  ShowClock(false);
  timeLeft -= Time::deltaTime();
  if (timeLeft < 0 && !isTimeExcede) {
    isTimeExcede = true;
    ShowCountDown(false);
    ShowClock(true);
    OnTimeLimitExceed.Raise(kTimeLimitReason, false, false, true);
  }
  ColourAndBlink();
  countDown->SetText("Time Left: " + ClockText(timeLeft));
}

void TimeController::ColourAndBlink() {
  if (timeLeft >= kRedFrom) {
    countDown->SetColor(Color::green);
    return;
  }
  if (timeLeft < 0) return;
  // One second shown, one second hidden; the nearest integer takes a tie to the even side.
  countDown->SetEnabled(Mathf::RoundToInt(timeLeft) % 2 == 0);
  countDown->SetColor(Color::red);
}

void TimeController::ShowClock(bool shown) {
  time->SetEnabled(shown);
  timeFrame->SetActive(shown);
}

void TimeController::ShowCountDown(bool shown) {
  countDown->SetEnabled(shown);
  countDownFrame->SetActive(shown);
}

void TimeController::Describe(TypeBuilder<TimeController>& b) {
  using T = TimeController;
  b.Field("skyController", &T::skyController);
  b.Field("time", &T::time);
  b.Field("countDown", &T::countDown);
  b.Field("timeFrame", &T::timeFrame);
  b.Field("countDownFrame", &T::countDownFrame);
  b.Field("hasDeliveries", &T::hasDeliveries);
  b.EventField("OnTimeLimitExceed", OnTimeLimitExceed);
  b.Field("timeLeft", &timeLeft);
  b.Field("isTimeExcede", &isTimeExcede);
}

HS_REGISTER(TimeController);

}  // namespace hs::game
