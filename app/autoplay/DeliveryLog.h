#pragma once

#include <cstdint>
#include <string>
#include "base/GameNamespace.h"

#include "platform/runtime/Ref.h"

namespace hs::game {
class ComponentsController;
}

namespace autoplay {

// Follows the deliveries of a played game from the outside: a pickup opens one, the score panel
// or the restart panel closes it; a raise of the hide event counts a hide. Prints one line per
// delivery and the summary.
class DeliveryLog {
 public:
  enum class Outcome { Delivered, OutOfTime, Caught, OffRoad };

  // Finds the scene's game controller; after every scene load.
  void Attach();
  bool attached() const { return static_cast<bool>(controller_); }
  // After every frame. Returns the profile rule's failure when a delivery has just been paid.
  std::string AfterFrame();
  int finished() const { return finished_; }
  int outOfTime() const { return counts_[static_cast<int>(Outcome::OutOfTime)]; }
  // How the last finished delivery ended; Delivered before any has.
  Outcome lastOutcome() const { return lastOutcome_; }
  bool running() const { return running_; }
  // Game seconds since the last pickup or outcome.
  double idleFor() const;
  void PrintSummary(double allowedTimeoutShare) const;
  static const char* Name(Outcome outcome);

 private:
  void Open();
  void Close(Outcome outcome);
  void CountHides();

  hs::Ref<game::ComponentsController> controller_;
  bool running_ = false;
  bool scoreShown_ = false;
  bool restartShown_ = false;
  int lastStatus_ = 0;
  std::string route_;
  double startedAt_ = 0;
  double lastProgress_ = 0;
  double gameSeconds_ = 0;
  int finished_ = 0;
  int incidents_ = 0;
  int hides_ = 0;
  int hidesInDelivery_ = 0;
  uint64_t hideRaises_ = 0;
  int counts_[4] = {0, 0, 0, 0};
  Outcome lastOutcome_ = Outcome::Delivered;
};

}  // namespace autoplay
