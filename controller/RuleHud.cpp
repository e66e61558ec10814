/*
 * Each frame the two rule bars are polled, their captions rewritten, and the frame in which a bar
 * comes up is turned into a warning line with a sound. Counted violations come by event instead
 * and are named on a separate tag. The warning and the tag run on their own timers, which one
 * countdown lowers and a reset clears.
 */
#include "controller/RuleHud.h"

#include "audio/AudioManager.h"
#include "base/ComponentsControllerEvents.h"
#include "base/Constants.h"
#include "law/IllegalRideDetection.h"
#include "platform/math/Mathf.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/services/character/ProgressBar.h"
#include "platform/ui/Text.h"

namespace hs::game {

namespace {

// A negative rest is shown as 0, so a bar past its limit never reads as minus seconds.
std::string SecondsLeft(const char* what, int left) {
  return std::string(what) + ": " + std::to_string(left < 0 ? 0 : left) + " s left";
}

// A caption and, when its parent is a text too, the parent as its shadow.
void SetCaption(Text* label, bool shown, const std::string& text) {
  if (!label) return;
  label->SetEnabled(shown);
  label->SetText(text);
  Transform* parent = label->transform()->parent();
  Text* shadow = parent ? parent->gameObject()->GetComponent<Text>() : nullptr;
  if (!shadow) return;
  shadow->SetEnabled(shown);
  shadow->SetText(text);
}

}  // namespace

// Undoes the scaling of the off-road routine, which sets the bar to i / interval * 10: at i = 12
// this gives 12 back, and the caption shows the limit less 12. Rounding removes the float error.
std::string RuleHud::OffRoadCaption(float value) {
  const int seconds = Mathf::RoundToInt(value * Constants::offRoadDriveInterval / 10.f);
  return SecondsLeft(kOffRoad, Constants::offRoadDriveTimeLimit - seconds);
}

std::string RuleHud::WrongWayCaption(float value) {
  return SecondsLeft(IllegalRideDetection::kWrongWay,
                     Constants::rulesViolationTimeLimit - Mathf::RoundToInt(value / 10.f));
}

void RuleHud::Start() {
  IllegalRideDetection::OnTrafficCounterIncrement.Subscribe(this, &RuleHud::OnViolationCounted);
  ComponentsControllerEvents::OnResetEvent.Subscribe(this, &RuleHud::OnRuleHudReseted);
  OnRuleHudReseted();
}

void RuleHud::Update() {
  if (offRoadBar && Appeared(offRoadBar, offRoadLabel, offRoadShown_, OffRoadCaption(offRoadBar->value()))) {
    // Off-road riding gets its tag here because the violation event names only wrong-way and
    // red-light cases; the wrong way gets its tag once it is counted.
    Warn(kOffRoadWarning);
    ShowTag(kOffRoad);
  }
  if (wrongWayBar && Appeared(wrongWayBar, wrongWayLabel, wrongWayShown_, WrongWayCaption(wrongWayBar->value())))
    Warn(kWrongWayWarning);
  CountDown();
}

// The caption shows with its bar; a bar that has just appeared means the ride has just left the
// road or turned the wrong way.
bool RuleHud::Appeared(ProgressBar* bar, Text* label, bool& wasShown, const std::string& caption) {
  const bool shown = bar->isShown();
  SetCaption(label, shown, caption);
  const bool appeared = shown && !wasShown;
  // Stored after the comparison, so a bar that stays up reports true once and must be seen hidden
  // before it can report again.
  wasShown = shown;
  return appeared;
}

void RuleHud::Warn(const char* text) {
  if (ruleWarning) ruleWarning->SetText(text);
  if (warningTag) warningTag->SetActive(true);
  // A warning given while another is up replaces its text and starts the full time again.
  warningLeft = kWarningSeconds;
  // Looked up when needed: the manager that survives a scene load is the newest one.
  if (!audioManager) audioManager = FindObjectOfType<AudioManager>();
  if (audioManager) audioManager->PlaySound(kWarningSound);
}

void RuleHud::ShowTag(const std::string& text) {
  if (violationLabel) violationLabel->SetText(text);
  if (violationTag) violationTag->SetActive(true);
  tagLeft = kTagSeconds;
}

void RuleHud::CountDown() {
  const float dt = Time::deltaTime();
  if (warningLeft > 0) {
    warningLeft -= dt;
    // Hides once, in the frame the timer crosses zero: 0.01 left less a 0.02 frame gives -0.01,
    // and the next frame skips the block.
    if (warningLeft <= 0 && warningTag) warningTag->SetActive(false);
  }
  if (tagLeft > 0) {
    tagLeft -= dt;
    if (tagLeft <= 0 && violationTag) violationTag->SetActive(false);
  }
}

void RuleHud::OnViolationCounted(Object*, const EventArgs&) {
  // Relies on the detector setting the name before it raises the event; an empty name shows no
  // tag.
  if (!IllegalRideDetection::lastViolation.empty()) ShowTag(IllegalRideDetection::lastViolation);
}

void RuleHud::OnRuleHudReseted() {
  warningLeft = 0;
  tagLeft = 0;
  if (warningTag) warningTag->SetActive(false);
  if (violationTag) violationTag->SetActive(false);
}

void RuleHud::Describe(TypeBuilder<RuleHud>& b) {
  using R = RuleHud;
  b.Field("offRoadBar", &R::offRoadBar);
  b.Field("wrongWayBar", &R::wrongWayBar);
  b.Field("offRoadLabel", &R::offRoadLabel);
  b.Field("wrongWayLabel", &R::wrongWayLabel);
  b.Field("warningTag", &R::warningTag);
  b.Field("ruleWarning", &R::ruleWarning);
  b.Field("violationTag", &R::violationTag);
  b.Field("violationLabel", &R::violationLabel);
  b.Field("audioManager", &R::audioManager);
  b.Field("warningLeft", &R::warningLeft);
  b.Field("tagLeft", &R::tagLeft);
  b.Op("OnRuleHudReseted", &R::OnRuleHudReseted);
}

HS_REGISTER(RuleHud);

}  // namespace hs::game
