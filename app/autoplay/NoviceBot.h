#pragma once
#include <cstdint>
#include <string>

#include "app/autoplay/AutoplayPlayer.h"
#include "app/autoplay/NoviceKeys.h"
#include "app/autoplay/NoviceSight.h"
#include "app/autoplay/PanelButtons.h"
#include "app/autoplay/StuckRider.h"

namespace autoplay {

// Plays as a newcomer does: sees only the screen (NoviceSight), presses whole keys a reaction
// time after seeing (NoviceKeys), and rides with care. It clicks through the menu and the
// tutorial, walks to the bike by its minimap mark, presses F at the "Ride" button, follows the
// route line at a speed it can stop from, slows well before each corner it sees in the line,
// stands for red and yellow lights and behind cars, and clicks the score panel away.
class NoviceBot final : public AutoplayPlayer {
 public:
  bool Attach() override;
  void BeforeFrame() override;
  void RequestReload() override { reloadWanted_ = true; }
  bool reloadPending() const override { return reloadWanted_; }
  std::string Status() const override;

  static constexpr float kCruise = 12.f;  // m/s on a straight
  static constexpr float kCorner = 6.f;   // m/s through a square turn
  static constexpr float kBend = 9.f;     // m/s through a half turn
  static constexpr float kGoal = 5.f;     // m/s into the pickup or delivery point
  static constexpr float kBraking = 3.f;  // m/s² a careful rider plans to brake with

 private:
  enum class Phase { Panel, OnFoot, Riding, Fallen, Backing };

  uint8_t Walk(const NoviceSight::View& view, double now);
  uint8_t Ride(const NoviceSight::View& seen, double now);
  // The keys for the way: steering towards the route line, or the arrow without one.
  uint8_t Steer(const NoviceSight::View& view, double now, float* wanted) const;
  // Past a car that has stood in the way for a while, slowly and to its left.
  void WaitOrPass(NoviceSight::View& view, double now);
  static float SpeedFor(const NoviceSight::View& view, float* stop);
  static const char* Name(Phase phase);

  NoviceSight sight_;
  NoviceKeys keys_;
  PanelButtons panels_;
  NoviceSight::View last_;
  Phase phase_ = Phase::Panel;
  float wanted_ = 0;
  // Moments on the scene's clock, which starts again at every load: back to their starting
  // values whenever the bot attaches to a scene.
  struct Timers {
    double lastRidePress = -10;
    double fallenSince = -1;
    double committedUntil = -1;  // too close to stop when the light changed: riding on
    double carWaitSince = -1;    // standing behind a car
    double passUntil = -1;       // going slowly round a car that stays put
  };
  Timers timers_;
  StuckRider stuck_{0.5f};  // m/s wanted that mean going
  bool reloadWanted_ = false;
};

}  // namespace autoplay
