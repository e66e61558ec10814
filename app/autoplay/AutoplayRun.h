#pragma once

namespace autoplay {

// `--autoplay`: loads the mission city, lets the bot play it for a number of deliveries while the
// invariants are checked after every frame, and prints a line per delivery and a summary (with
// `bench`, the frame-time figures too). With `novice`, the newcomer makes one delivery and the
// run ends with its verdict line.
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
    // The newcomer plays instead (NoviceBot): one first delivery, judged by NoviceReport.
    bool novice = false;
    unsigned seed = 0;  // for the newcomer's verdict line
  };
  // 0, or 1 when the game stopped, an invariant failed or too many deliveries ran out of time
  // (the newcomer: when its delivery does not count).
  static int Run(const Options& options);
};

}  // namespace autoplay
