#pragma once
#include <cstdint>
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Ref.h"

namespace hs::game {
class IllegalRideDetection;
}

namespace autoplay {

class DeliveryLog;

// Judges a newcomer's first delivery: it must be made lawfully (no violation ever counted),
// within the countdown, with the off-road bar below half, and the pizza picked up in good time.
// Ends the run at the first of these that fails and says which in one line, with the countdown
// time used and the off-road bar's peak.
class NoviceReport {
 public:
  static constexpr float kOffRoadLimit = 50;    // the off-road bar's share, in percent
  static constexpr double kPickupWithin = 300;  // game seconds from the start to the pickup

  // After every scene load.
  void Attach();
  // After every frame: empty, or why the delivery can no longer count.
  std::string AfterFrame(const DeliveryLog& log);
  // The verdict line for a run with this seed, `failure` the reason it ended early, if any.
  std::string Line(unsigned seed, const DeliveryLog& log, const std::string& failure) const;
  bool Passed(const DeliveryLog& log, const std::string& failure) const;

 private:
  hs::Ref<game::IllegalRideDetection> detection_;
  double seconds_ = 0;
  double pickedUpAt_ = -1;
  float countdown_ = 0;
  float timeLeft_ = 0;
  float offRoadPeak_ = 0;
  uint64_t redLightsAtAttach_ = 0;
};

}  // namespace autoplay
