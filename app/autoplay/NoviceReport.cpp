/*
 * Judges a delivery run from readings taken frame by frame: AfterFrame adds up game time, keeps
 * the pickup moment, the countdown and the off-road peak, and answers with a reason once the run
 * has failed. The caller hands that reason back to Passed and Line, which weigh it before the
 * log's last outcome. Attach comes first, as it takes the red-light count that later names the
 * broken rule.
 */
#include "app/autoplay/NoviceReport.h"

#include <algorithm>
#include <cstdio>

#include "app/autoplay/DeliveryLog.h"
#include "law/IllegalRideDetection.h"
#include "missions/TimeController.h"
#include "traffic/TrafficCollider.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/services/character/ProgressBar.h"

namespace autoplay {

void NoviceReport::Attach() {
  detection_ = hs::FindObjectOfType<game::IllegalRideDetection>(true);
  // A baseline: a later difference from it means a red light. The seconds, pickup time and peak
  // are left alone here, so they run on over a scene load.
  redLightsAtAttach_ = game::TrafficCollider::OnTrafficViolation.raiseCount();
}

std::string NoviceReport::AfterFrame(const DeliveryLog& log) {
  seconds_ += hs::Time::deltaTime();
  if (log.running()) {
    if (pickedUpAt_ < 0) {
      pickedUpAt_ = seconds_;
      countdown_ = game::TimeController::timeLeft;
    }
    // Frozen once the log stops running, so Line can still tell the time used: a countdown of 120
    // last seen at 45 gives 75 s.
    timeLeft_ = game::TimeController::timeLeft;
  }
  if (detection_ && detection_->OffRoadPb) offRoadPeak_ = std::max(offRoadPeak_, detection_->OffRoadPb->value());
  // A stop line reports a red light; the other rule that counts is riding the wrong way.
  if (game::IllegalRideDetection::trafficCounter > 0)
    return game::TrafficCollider::OnTrafficViolation.raiseCount() != redLightsAtAttach_ ? "a rule broken: red light"
                                                                                        : "a rule broken: wrong way";
  // The peak never falls, so a bar that touched 50 once keeps failing the run.
  if (offRoadPeak_ >= kOffRoadLimit) return "off road: the off-road bar reached half";
  if (pickedUpAt_ < 0 && log.finished() == 0 && seconds_ > kPickupWithin)
    return "no pickup within " + std::to_string(static_cast<int>(kPickupWithin)) + " s";
  return "";
}

bool NoviceReport::Passed(const DeliveryLog& log, const std::string& failure) const {
  return failure.empty() && log.finished() > 0 && log.lastOutcome() == DeliveryLog::Outcome::Delivered;
}

std::string NoviceReport::Line(unsigned seed, const DeliveryLog& log, const std::string& failure) const {
  std::string verdict = "delivered lawfully";
  if (!failure.empty())
    verdict = "failed: " + failure;
  else if (log.finished() == 0)
    verdict = "failed: no delivery finished";
  else if (log.lastOutcome() != DeliveryLog::Outcome::Delivered)
    verdict = std::string("failed: ") + DeliveryLog::Name(log.lastOutcome());
  char figures[160] = "no pickup";
  if (pickedUpAt_ >= 0)
    std::snprintf(figures, sizeof figures, "picked up at %.0f s, %.0f s used of a %.0f s countdown", pickedUpAt_,
                  countdown_ - timeLeft_, countdown_);
  char text[400];
  std::snprintf(text, sizeof text, "novice: seed %u: %s; %s; off-road bar peak %.0f%%", seed, verdict.c_str(), figures,
                offRoadPeak_);
  return text;
}

}  // namespace autoplay
