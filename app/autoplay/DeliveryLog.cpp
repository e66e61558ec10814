/*
 * Recognises deliveries by comparing the mission status, two panels and the hide event's raise
 * count after each frame with the values kept from the frame before. A status going from 0 to 1
 * opens a delivery, and a panel that newly appears closes it. Attach takes the starting values
 * from the current scene so that only later changes count, while the totals and the game clock
 * carry on across scene loads.
 */
#include "app/autoplay/DeliveryLog.h"

#include <cstdio>

#include "app/autoplay/AutoplayInvariants.h"
#include "base/Constants.h"
#include "controller/ComponentsController.h"
#include "law/PlayerHidingScript.h"
#include "missions/SetPickupAndEndPoints.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/store/Prefs.h"

namespace autoplay {
namespace {

using game::Constants;

constexpr const char* kPickupPrefix = "Pickup_";

// An empty handle counts as hidden, and so does a panel whose parent is inactive.
bool Shown(const hs::Ref<hs::GameObject>& o) { return o && o->activeInHierarchy(); }

}  // namespace

const char* DeliveryLog::Name(Outcome outcome) {
  switch (outcome) {
    case Outcome::Delivered:
      return "delivered";
    case Outcome::OutOfTime:
      return "out of time";
    case Outcome::Caught:
      return "caught";
    case Outcome::OffRoad:
      return "off road";
  }
  return "?";
}

double DeliveryLog::idleFor() const { return gameSeconds_ - lastProgress_; }

void DeliveryLog::Attach() {
  controller_ = hs::FindObjectOfType<game::ComponentsController>(true);
  // A freshly built scene may show its panels until it has started: no outcome in that.
  scoreShown_ = controller_ && Shown(controller_->scorePanel);
  restartShown_ = controller_ && Shown(controller_->reStartPanel);
  lastStatus_ = game::SetPickupAndEndPoints::missionStatus;
  // Raises made before this point belong to the baseline and are not counted as hides.
  hideRaises_ = game::PlayerHidingScript::OnHideSuccessEvent.raiseCount();
}

void DeliveryLog::Open() {
  running_ = true;
  route_ = game::SetPickupAndEndPoints::startedPoint;
  // The prefix is cut only at the very start of the name: "Pickup_Harbour" is logged as "Harbour",
  // and a name without it is kept whole.
  if (route_.rfind(kPickupPrefix, 0) == 0) route_ = route_.substr(std::char_traits<char>::length(kPickupPrefix));
  startedAt_ = gameSeconds_;
  lastProgress_ = gameSeconds_;
  hidesInDelivery_ = 0;
}

void DeliveryLog::Close(Outcome outcome) {
  // Set before the test for a running delivery, so an incident restarts the idle time as well.
  lastProgress_ = gameSeconds_;
  const int money = hs::Prefs::GetInt(Constants::amountKey);
  const int level = hs::Prefs::GetInt(Constants::levelNumKey, Constants::defaultLevelNum);
  if (!running_) {
    // A catch or a failure before any pickup: told, but no delivery.
    ++incidents_;
    std::printf("incident: %s before a pickup, money %d, level %d\n", Name(outcome), money, level);
    return;
  }
  // From here until the next pickup, another panel that appears is logged as an incident, not as a
  // second end of this delivery.
  running_ = false;
  lastOutcome_ = outcome;
  ++finished_;
  // The enum's value is the index, so the order of Outcome must match the order in which
  // PrintSummary reads the counts.
  ++counts_[static_cast<int>(outcome)];
  std::printf("delivery %d: %s, %.1f s, %s, %d hides, money %d, level %d\n", finished_, route_.c_str(),
              gameSeconds_ - startedAt_, Name(outcome), hidesInDelivery_, money, level);
  std::fflush(stdout);
}

std::string DeliveryLog::AfterFrame() {
  gameSeconds_ += hs::Time::deltaTime();
  game::ComponentsController* controller = controller_.get();
  if (!controller) return "";
  const int status = game::SetPickupAndEndPoints::missionStatus;
  // Only the step from 0 to 1 opens a delivery; a status that stays at 1 does not open it again.
  if (status == 1 && lastStatus_ == 0) Open();
  lastStatus_ = status;
  // Counted after Open and before the panels are looked at, so a hide in the same frame as a
  // pickup or an outcome goes into that delivery's line.
  CountHides();

  std::string failure;
  const bool score = Shown(controller->scorePanel);
  // The panel stays up for many frames; comparing with the last frame closes the delivery once.
  if (score && !scoreShown_) {
    Close(Outcome::Delivered);
    failure = AutoplayInvariants::CheckProfile();
  }
  scoreShown_ = score;
  const bool restart = Shown(controller->reStartPanel);
  if (restart && !restartShown_) {
    // Off road is what remains when neither reason is set. If both are set, the time limit wins
    // because it is tested last.
    Outcome outcome = Outcome::OffRoad;
    if (controller->reasonPoliceCaught) outcome = Outcome::Caught;
    if (controller->reasonTimeLimitExcide) outcome = Outcome::OutOfTime;
    Close(outcome);
  }
  restartShown_ = restart;
  return failure;
}

// The bot watches no ads, so every raise of the hide event is a hide that cleared the wanted level.
void DeliveryLog::CountHides() {
  const uint64_t raises = game::PlayerHidingScript::OnHideSuccessEvent.raiseCount();
  if (raises == hideRaises_) return;
  // Several raises within one frame all count: going from 4 to 6 adds two hides.
  const int hides = static_cast<int>(raises - hideRaises_);
  hideRaises_ = raises;
  hides_ += hides;
  hidesInDelivery_ += hides;
  lastProgress_ = gameSeconds_;
}

void DeliveryLog::PrintSummary(double allowedTimeoutShare) const {
  // Stays 0 when nothing has finished, which avoids a division by zero; 3 out of 12 gives 0.25,
  // printed as 25%.
  const double share = finished_ > 0 ? static_cast<double>(outOfTime()) / finished_ : 0;
  std::printf(
      "autoplay: %d deliveries: %d delivered, %d out of time (%.0f%%, at most %.0f%% allowed), %d caught, %d off "
      "road; %d hides; %d incidents; %.0f s game time; money %d, level %d\n",
      finished_, counts_[0], counts_[1], share * 100, allowedTimeoutShare * 100, counts_[2], counts_[3], hides_,
      incidents_, gameSeconds_, hs::Prefs::GetInt(Constants::amountKey),
      hs::Prefs::GetInt(Constants::levelNumKey, Constants::defaultLevelNum));
}

}  // namespace autoplay
