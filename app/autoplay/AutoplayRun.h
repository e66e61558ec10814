#pragma once

namespace autoplay {

// `--autoplay`: loads the mission city, lets the bot play it for a number of deliveries while the
// invariants are checked after every frame, and prints a line per delivery and a summary (with
// `bench`, the frame-time figures too).
class AutoplayRun {
 public:
  struct Options {
    int deliveries = 10;
    bool lawless = false;
    bool bench = false;
    bool verbose = false;
    // Reload the scene after every this many deliveries (0: never).
    int reloadEvery = 0;  // a line on the bot's doings every two game seconds
    // The share of deliveries that may run out of time before the run counts as failed.
    double allowedTimeoutShare = 0.25;
  };
  // 0, or 1 when the game stopped, an invariant failed or too many deliveries ran out of time.
  static int Run(const Options& options);
};

}  // namespace autoplay
