#pragma once
#include <cstdint>
#include <deque>

namespace autoplay {

// The keyboard of a person who reacts a moment late: what they decide now is pressed a reaction
// time later. Only whole keys, held or not, as the desktop's key map sends them: the arrows move
// the axes to their ends, Space holds the hand brake, F is "Ride" and R reloads.
class NoviceKeys {
 public:
  // ResetButton is the on-screen "RESET" button, clicked like a key.
  enum Key : uint8_t { Up = 1, Down = 2, Left = 4, Right = 8, Space = 16, F = 32, R = 64, ResetButton = 128 };
  static constexpr double kReaction = 0.2;  // seconds from seeing to pressing

  // The keys to hold from a reaction time after `now` (game seconds of the scene).
  void Decide(uint8_t keys, double now);
  // Presses the keys of the next decision due by `now`; once before every frame.
  void Apply(double now);
  // Lets go of every key and forgets what was decided (at a scene load, whose clock starts again).
  void Reset();
  uint8_t held() const { return held_; }

 private:
  struct Decision {
    double at;
    uint8_t keys;
  };
  void Press(uint8_t keys);

  std::deque<Decision> queue_;
  uint8_t held_ = 0;
};

}  // namespace autoplay
