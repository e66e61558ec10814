#pragma once
#include <string>

namespace autoplay {

// What the autoplay run drives: a bot that plays the mission city through the player's inputs,
// once before every frame.
class AutoplayPlayer {
 public:
  virtual ~AutoplayPlayer() = default;
  // Finds what it plays with in the scene; false while the scene has no game to play.
  virtual bool Attach() = 0;
  virtual void BeforeFrame() = 0;
  // Reloads the scene the way a rider can, with the R key, at the next chance while riding.
  virtual void RequestReload() = 0;
  virtual bool reloadPending() const = 0;
  // One line on what the bot sees and does, for --verbose.
  virtual std::string Status() const = 0;
};

}  // namespace autoplay
