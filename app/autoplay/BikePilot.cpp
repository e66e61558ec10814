/*
 * Turns a list of points and the bike's current state into steering and throttle, one step at a
 * time. Follow sets the line; each Step first moves past the points already reached, then steers
 * at a point ahead on the line and picks a throttle from the gap between the allowed and the
 * actual speed. The stretch being ridden runs from start_ to points_[next_], and next_ stays a
 * valid index while there are points. Distances and angles are taken on the ground, ignoring
 * height.
 */
#include "app/autoplay/BikePilot.h"

#include <algorithm>
#include <cmath>

namespace autoplay {
namespace {

using hs::Vector3;

constexpr float kReach = 4.f;        // metres: a point this close counts as reached
constexpr float kSteerFull = 25.f;   // degrees of heading error that take a full lock
constexpr float kWideError = 50.f;   // degrees: above this the bike slows to turn round
constexpr float kStopMargin = 1.5f;  // metres short of a stop
constexpr float kDegrees = 57.2957795f;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
float Distance(Vector3 a, Vector3 b) { return Flat(b - a).magnitude(); }
// The highest speed from which planned braking still gets down to target within distance: v² =
// target² + 2·a·d. For a 7 m/s corner 24 m ahead this is sqrt(49 + 240) = 17 m/s, so a bike at
// cruise starts to slow there.
float AllowedAt(float target, float distance) {
  return std::sqrt(target * target + 2 * BikePilot::kBraking * std::max(0.f, distance));
}

}  // namespace

float BikePilot::TurnAngle(const Vector3& from, const Vector3& to) {
  const float a = std::atan2(from.x, from.z);
  const float b = std::atan2(to.x, to.z);
  // The raw difference can leave the ±180 range: from 170 to -170 degrees it is -340, which wraps
  // to a 20 degree right turn.
  float d = (b - a) * kDegrees;
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  return d;
}

void BikePilot::Follow(std::vector<Vector3> points, const Vector3& from) {
  points_ = std::move(points);
  next_ = 0;
  start_ = from;
}

void BikePilot::Advance(const Vector3& position) {
  // Stops at the last point, so the goal stays the target however near or far past it the bike is.
  // One call can skip several points.
  while (next_ + 1 < points_.size()) {
    const Vector3 target = points_[next_];
    const Vector3 incoming = Flat(target - start_);
    // Past the point when the bike is beyond it, seen along the stretch that leads there.
    const bool past = incoming.sqrMagnitude() > 0 && Vector3::Dot(incoming, Flat(position - target)) > 0;
    if (Distance(position, target) > kReach && !past) return;
    start_ = target;
    ++next_;
  }
}

float BikePilot::remaining(const Vector3& position) const {
  if (points_.empty()) return 0;
  float total = Distance(position, points_[next_]);
  for (size_t i = next_; i + 1 < points_.size(); ++i) total += Distance(points_[i], points_[i + 1]);
  return total;
}

Vector3 BikePilot::OnLine(const Vector3& position) const {
  if (points_.empty()) return position;
  const Vector3 a = start_, b = points_[next_];
  const Vector3 ab = Flat(b - a);
  const float len2 = ab.sqrMagnitude();
  if (len2 <= 0) return position;
  const float t = std::clamp(Vector3::Dot(Flat(position - a), ab) / len2, 0.f, 1.f);
  return a + ab * t;
}

float BikePilot::offLine(const Vector3& position) const { return Distance(position, OnLine(position)); }

Vector3 BikePilot::LookAhead(const Vector3& position, float distance) const {
  // Along the line from the bike's nearest point on the current stretch.
  Vector3 from = OnLine(position);
  // Spends the distance stretch by stretch: with 10 m to look ahead and 3 m left to the next
  // point, the aim lies 7 m along the following stretch. Needs at least one point.
  for (size_t i = next_; i < points_.size(); ++i) {
    const float d = Distance(from, points_[i]);
    if (d >= distance) return from + Flat(points_[i] - from) * (distance / d);
    distance -= d;
    from = points_[i];
  }
  return points_.back();
}

float BikePilot::SpeedLimit(const Sight& sight) const {
  float limit = kCruise;
  float ahead = Distance(sight.position, points_[next_]);
  Vector3 prev = sight.position;
  for (size_t i = next_; i < points_.size(); ++i) {
    if (i > next_) ahead += Distance(points_[i - 1], points_[i]);
    const bool last = i + 1 == points_.size();
    float through = kGoal;
    if (!last) {
      const float turn = std::fabs(TurnAngle(points_[i] - prev, points_[i + 1] - points_[i]));
      through = turn > 60 ? corner_ : turn > 20 ? (corner_ + kCruise) / 2 : kCruise;
    }
    limit = std::min(limit, AllowedAt(through, ahead));
    prev = points_[i];
    // From 120 m away even a full stop allows over 34 m/s, twice the cruise speed, so points
    // further on cannot lower the limit.
    if (ahead > 120) break;
  }
  // The extra 0.5 takes the limit below zero within the margin, which makes Step stand still. At
  // 11.5 m from the stop the limit is sqrt(100) - 0.5 = 9.5 m/s.
  if (sight.stopIn >= 0) limit = std::min(limit, AllowedAt(0, sight.stopIn - kStopMargin) - 0.5f);
  return limit;
}

BikePilot::Controls BikePilot::Step(const Sight& sight) {
  Controls c;
  if (points_.empty()) return c;
  Advance(sight.position);
  const Vector3 aim = LookAhead(sight.position, std::clamp(sight.speed * 0.6f, 4.f, 12.f));
  const float error = TurnAngle(sight.forward, aim - sight.position);
  c.steer = std::clamp(error / kSteerFull, -1.f, 1.f);
  float want = SpeedLimit(sight);
  if (std::fabs(error) > kWideError) want = std::min(want, 4.f);
  // A gap of 1 m/s gives throttle 0.6, and 2 m/s or more gives full. Up to 1.5 m/s too fast only
  // eases off to 0.1, so small overshoots do not make the bike brake and surge.
  const float gap = want - sight.speed;
  if (want <= 0.2f && sight.speed < 1.5f)
    c.throttle = 0;  // standing: a neutral throttle holds the brakes on without reversing
  else if (gap > 0)
    c.throttle = std::clamp(0.2f + gap * 0.4f, 0.f, 1.f);
  else if (gap > -1.5f)
    c.throttle = 0.1f;
  else
    c.throttle = sight.speed > 1.5f ? -1.f : 0.f;
  return c;
}

}  // namespace autoplay
