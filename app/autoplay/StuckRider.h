#pragma once

namespace autoplay {

// Tells a rider who wants to go but stands still what to do about it: after a while at a
// standstill back off for a moment, twice, and the third time press the reset button. Times are
// on the scene's clock, so Reset() belongs to every scene load.
class StuckRider {
 public:
  // Back starts backing off, Backing goes on with it.
  enum class Action { None, Back, Backing, ResetButton };
  static constexpr double kStuckAfter = 2.5;  // seconds at a standstill, wanting to go
  static constexpr double kBackFor = 1.5;

  // `wantsToGo`: the least of the rider's `wanted` measure that means it wants to move.
  explicit StuckRider(float wantsToGo) : wantsToGo_(wantsToGo) {}

  // Once a frame while riding: `wanted` what the rider asks of the bike (a throttle or a speed),
  // `speed` the one it has (m/s).
  Action Step(float wanted, float speed, double now);
  void Reset();

 private:
  float wantsToGo_;
  double stuckSince_ = -1;
  double backUntil_ = -1;
  int tries_ = 0;
};

}  // namespace autoplay
