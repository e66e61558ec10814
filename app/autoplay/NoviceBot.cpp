#include "app/autoplay/NoviceBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/autoplay/BikePilot.h"
#include "controller/ComponentsController.h"
#include "controller/CrashAndReward.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"

namespace autoplay {
namespace {

using hs::Vector3;
using K = NoviceKeys;

constexpr double kRidePause = 3.0;    // seconds between two presses of F
constexpr double kTap = 0.15;         // seconds a tapped key is held
constexpr double kPulse = 0.25;       // seconds of one steering tap cycle
constexpr float kFullLock = 20.f;     // degrees off the aim that hold the key all the time
constexpr float kDeadBand = 2.f;      // degrees off the aim that are left alone
constexpr float kWalkCone = 0.38f;    // the sine of the angle beyond which a side key joins in
constexpr float kBeside = 1.f;        // metres from the bike at which the walk stops
constexpr double kFallenWait = 1.0;   // seconds lying before the reset button is clicked
constexpr float kTurnWindow = 12.f;   // metres of line over which a corner's turn is summed
constexpr float kArrowSpeed = 5.f;    // m/s riding by the arrow alone
constexpr double kPatience = 5.0;     // seconds behind a standing car before going round it
constexpr double kPassFor = 4.0;
constexpr float kPassSpeed = 3.f;     // m/s going round it
constexpr float kPassAside = 2.5f;    // metres left of the line that it passes

float Distance(const Vector3& a, const Vector3& b) { return (b - a).magnitude(); }

// Where the player is on the route line and how far along it that is: the nearest point of its
// first stretches.
Vector3 OnLine(const std::vector<Vector3>& line, const Vector3& at, size_t* segment) {
  Vector3 best = line.front();
  float bestDistance = Distance(at, best);
  *segment = 0;
  for (size_t i = 0; i + 1 < line.size() && i < 8; ++i) {
    const Vector3 ab = line[i + 1] - line[i];
    const float len2 = ab.sqrMagnitude();
    if (len2 <= 0) continue;
    const float t = std::clamp(Vector3::Dot(at - line[i], ab) / len2, 0.f, 1.f);
    const Vector3 p = line[i] + ab * t;
    if (Distance(at, p) < bestDistance) bestDistance = Distance(at, p), best = p, *segment = i;
  }
  return best;
}

// The point `ahead` metres on along the line from `from` on its stretch `segment`.
Vector3 Along(const std::vector<Vector3>& line, Vector3 from, size_t segment, float ahead) {
  for (size_t i = segment + 1; i < line.size(); ++i) {
    const float d = Distance(from, line[i]);
    if (d >= ahead && d > 0) return from + (line[i] - from) * (ahead / d);
    ahead -= d;
    from = line[i];
  }
  return line.back();
}

float Allowed(float through, float distance) {
  return std::sqrt(through * through + 2 * NoviceBot::kBraking * std::max(0.f, distance));
}

}  // namespace

bool NoviceBot::Attach() {
  sight_.Attach();
  keys_.Reset();
  timers_ = {};
  stuck_.Reset();
  wanted_ = 0;
  phase_ = Phase::Panel;
  auto* controller = hs::FindObjectOfType<game::ComponentsController>(true);
  panels_.Attach(controller, hs::FindObjectOfType<game::CrashAndReward>(true));
  return controller != nullptr;
}

void NoviceBot::BeforeFrame() {
  const double now = hs::Time::time();
  keys_.Apply(now);
  if (panels_.Act() || hs::Time::timeScale() == 0) {
    phase_ = Phase::Panel;
    keys_.Decide(0, now);
    return;
  }
  last_ = sight_.Look();
  keys_.Decide(last_.riding ? Ride(last_, now) : Walk(last_, now), now);
}

uint8_t NoviceBot::Walk(const NoviceSight::View& view, double now) {
  phase_ = Phase::OnFoot;
  if (view.canMount) {
    if (now - timers_.lastRidePress > kRidePause) timers_.lastRidePress = now;
    return now - timers_.lastRidePress < kTap ? K::F : 0;
  }
  if (!view.bikeOnMap) return 0;
  const Vector3 to = view.bike - view.position;
  if (to.magnitude() < kBeside) return 0;
  // The keys move the walker relative to the camera: the ones nearest the way to the bike.
  const Vector3 dir = to.normalized();
  const float ahead = Vector3::Dot(dir, view.camForward);
  const float aside = Vector3::Dot(dir, view.camRight);
  uint8_t keys = 0;
  if (ahead > kWalkCone) keys |= K::Up;
  if (ahead < -kWalkCone) keys |= K::Down;
  if (aside > kWalkCone) keys |= K::Right;
  if (aside < -kWalkCone) keys |= K::Left;
  return keys;
}

void NoviceBot::WaitOrPass(NoviceSight::View& view, double now) {
  if (now < timers_.passUntil) {
    view.carAhead = -1;
    // Seen from a little to its right, the line leads round the car on its left.
    const Vector3 right(view.heading.z, 0, -view.heading.x);
    view.position += right * kPassAside;
    return;
  }
  if (view.carAhead < 0 || view.speed > 1) {
    timers_.carWaitSince = -1;
    return;
  }
  if (timers_.carWaitSince < 0) timers_.carWaitSince = now;
  if (now - timers_.carWaitSince < kPatience) return;
  timers_.carWaitSince = -1;
  timers_.passUntil = now + kPassFor;
}

uint8_t NoviceBot::Ride(const NoviceSight::View& seen, double now) {
  NoviceSight::View view = seen;
  WaitOrPass(view, now);
  if (view.fallen) {
    phase_ = Phase::Fallen;
    if (timers_.fallenSince < 0) timers_.fallenSince = now;
    if (now - timers_.fallenSince < kFallenWait) return 0;
    timers_.fallenSince = -1;
    return K::ResetButton;
  }
  timers_.fallenSince = -1;
  if (reloadWanted_) {
    reloadWanted_ = false;
    return K::R;
  }
  phase_ = Phase::Riding;
  float stop = -1;
  float wanted = SpeedFor(view, &stop);
  // A light that changed too close to stop for is ridden through.
  if (stop >= 0 && now < timers_.committedUntil) stop = -1;
  if (stop >= 0 && view.lightStop >= 0 && view.lightStop == stop &&
      view.speed * view.speed / (2 * 2 * kBraking) > stop + 1) {
    timers_.committedUntil = now + 3;
    NoviceSight::View past = view;
    past.lightStop = -1;
    wanted = SpeedFor(past, &stop);
  }
  if (stop >= 0) wanted = std::min(wanted, Allowed(0, stop - 1) - 0.5f);
  if (now < timers_.passUntil) wanted = std::min(wanted, kPassSpeed);
  uint8_t keys = Steer(view, now, &wanted);
  wanted_ = wanted;
  if (const StuckRider::Action action = stuck_.Step(wanted, view.speed, now); action != StuckRider::Action::None) {
    phase_ = Phase::Backing;
    return action == StuckRider::Action::ResetButton ? K::ResetButton : K::Down;
  }
  if (wanted <= 0.3f) {
    // Standing: letting go holds the brakes without backing off.
    return static_cast<uint8_t>(keys | (view.speed > 1 ? K::Down : 0));
  }
  if (view.speed < wanted - 0.5f) keys |= K::Up;
  if (view.speed > wanted + 1.5f) keys |= K::Down;
  return keys;
}

float NoviceBot::SpeedFor(const NoviceSight::View& view, float* stop) {
  float wanted = kCruise;
  *stop = -1;
  if (view.lightStop >= 0) *stop = view.lightStop;
  if (view.carAhead >= 0 && (*stop < 0 || view.carAhead < *stop)) *stop = view.carAhead;
  const auto& line = view.route;
  if (line.size() < 2) return std::min(wanted, kArrowSpeed);
  size_t segment = 0;
  const Vector3 from = OnLine(line, view.position, &segment);
  // Each corner of the line ahead: its turn, summed over a short stretch, sets the speed there.
  float ahead = Distance(from, line[segment + 1]);
  for (size_t i = segment + 1; i + 1 < line.size(); ++i) {
    float turn = 0;
    float window = 0;
    for (size_t j = i; j + 1 < line.size() && window < kTurnWindow; ++j) {
      turn += BikePilot::TurnAngle(line[j] - line[j - 1], line[j + 1] - line[j]);
      window += Distance(line[j], line[j + 1]);
    }
    turn = std::fabs(turn);
    const float through = turn > 60 ? kCorner : turn > 25 ? kBend : kCruise;
    wanted = std::min(wanted, Allowed(through, ahead - 2));
    ahead += Distance(line[i], line[i + 1]);
  }
  if (view.routeToEnd) wanted = std::min(wanted, Allowed(kGoal, ahead));
  return wanted;
}

uint8_t NoviceBot::Steer(const NoviceSight::View& view, double now, float* wanted) const {
  float error = 0;
  if (view.route.size() >= 2) {
    size_t segment = 0;
    const Vector3 from = OnLine(view.route, view.position, &segment);
    const float lookAhead = std::clamp(view.speed * 0.8f, 5.f, 14.f);
    const Vector3 aim = Along(view.route, from, segment, lookAhead);
    error = BikePilot::TurnAngle(view.heading, aim - view.position);
  } else if (view.arrowShown) {
    error = view.arrowTurn;
  }
  // Far off the way ahead: slow right down to turn.
  if (std::fabs(error) > 60) *wanted = std::min(*wanted, 3.f);
  if (std::fabs(error) < kDeadBand) return 0;
  // Short of a full lock, the key is tapped: held for a share of every pulse.
  const double duty = std::min(1.0, static_cast<double>(std::fabs(error) / kFullLock));
  const double phase = std::fmod(now, kPulse) / kPulse;
  if (phase >= duty) return 0;
  return error > 0 ? K::Right : K::Left;
}

const char* NoviceBot::Name(Phase phase) {
  switch (phase) {
    case Phase::Panel:
      return "panel";
    case Phase::OnFoot:
      return "on foot";
    case Phase::Riding:
      return "riding";
    case Phase::Fallen:
      return "fallen";
    case Phase::Backing:
      return "backing off";
  }
  return "?";
}

std::string NoviceBot::Status() const {
  const NoviceSight::View& v = last_;
  const uint8_t k = keys_.held();
  char text[320];
  std::snprintf(text, sizeof text,
                "t %.1f novice %s at %.1f,%.1f heading %.0f speed %.1f want %.1f route %zu%s arrow %s %.0f away %.0f "
                "light %.0f car %.0f off-road %.0f wrong-way %.0f stars %d keys %s%s%s%s%s%s",
                hs::Time::time(), Name(phase_), v.position.x, v.position.z, std::atan2(v.heading.x, v.heading.z) * 57.3f,
                v.speed, wanted_, v.route.size(), v.routeToEnd ? " to end" : "", v.arrowShown ? "shown" : "hidden",
                v.arrowTurn, v.targetAway, v.lightStop, v.carAhead, v.offRoad, v.wrongWay, v.stars,
                (k & K::Up) ? "U" : "", (k & K::Down) ? "D" : "", (k & K::Left) ? "L" : "", (k & K::Right) ? "R" : "",
                (k & K::F) ? "F" : "", (k & K::ResetButton) ? "X" : "");
  return text;
}

}  // namespace autoplay
