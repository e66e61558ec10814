#pragma once
#include <functional>
#include <string>
#include <vector>

namespace hs {

// What the commands of one scenario run share: the frame length, the clock of unscaled time the
// runner has played, input changes waiting for a frame to pass, and the place of the current
// line for messages.
class ScenarioContext {
 public:
  static constexpr double kDefaultDelta = 0.016666;
  // What one scenario may ask for in all: a day of game time and ten million frames, so that
  // every run ends (a day at the shortest frame would be far more frames).
  static constexpr double kMaxSeconds = 86400;
  static constexpr double kMaxFrames = 1e7;

  explicit ScenarioContext(bool verbose) : verbose_(verbose) {}

  // One whole engine frame of `delta()` unscaled seconds; then the changes queued with
  // AfterNextFrame are made, for the frame after it to read.
  void RunFrame();
  void AfterNextFrame(std::function<void()> change);

  // The frame length as the scenario wrote it; the engine gets it as a float.
  double delta() const { return delta_; }
  void SetDelta(double seconds) { delta_ = seconds; }
  // Unscaled seconds played so far, summed from the written frame lengths.
  double elapsed() const { return elapsed_; }
  // Whether `moment` (on the elapsed() clock) has come; sums of frames that land on it, such as
  // 50 frames of 0.02 s for 1 s, count as reaching it despite rounding.
  bool Reached(double moment) const;
  bool verbose() const { return verbose_; }
  // Throws a malformed ScenarioError, before any of them runs, when `frames` more frames or
  // `seconds` more unscaled time at the current frame length would pass either limit; `what`
  // names the request in the message.
  void CheckFrames(double frames, const std::string& what) const;
  void CheckSeconds(double seconds, const std::string& what) const;

  const std::string& location() const { return location_; }
  void SetLocation(std::string location) { location_ = std::move(location); }
  // A remark about the current line on stderr that does not stop the scenario.
  void Notice(const std::string& message) const;

 private:
  double delta_ = kDefaultDelta;
  double elapsed_ = 0;
  double frames_ = 0;
  bool verbose_;
  std::string location_;
  std::vector<std::function<void()>> afterFrame_;
};

}  // namespace hs
