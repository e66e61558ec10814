#include "app/autoplay/StuckRider.h"

namespace autoplay {
namespace {

constexpr float kStanding = 0.8f;   // m/s below which the bike stands
constexpr float kGoing = 3.f;       // m/s that show the bike got away

}  // namespace

StuckRider::Action StuckRider::Step(float wanted, float speed, double now) {
  if (now < backUntil_) return Action::Backing;
  if (wanted <= wantsToGo_ || speed > kStanding) {
    stuckSince_ = -1;
    if (speed > kGoing) tries_ = 0;
    return Action::None;
  }
  if (stuckSince_ < 0) stuckSince_ = now;
  if (now - stuckSince_ < kStuckAfter) return Action::None;
  stuckSince_ = -1;
  if (++tries_ % 3 == 0) return Action::ResetButton;
  backUntil_ = now + kBackFor;
  return Action::Back;
}

void StuckRider::Reset() { *this = StuckRider(wantsToGo_); }

}  // namespace autoplay
