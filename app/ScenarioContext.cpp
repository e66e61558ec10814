/*
 * Runs engine frames while keeping a scenario's clock and frame count, and refuses requests that
 * would pass its limits. RunFrame itself checks no limit, so commands call CheckFrames or
 * CheckSeconds first.
 */
#include "app/ScenarioContext.h"

#include <cmath>
#include <iostream>

#include "app/ScenarioError.h"
#include "platform/runtime/TextExcerpt.h"

#include "platform/runtime/Engine.h"

namespace hs {

void ScenarioContext::RunFrame() {
  Engine::Frame(static_cast<float>(delta_));
  elapsed_ += delta_;
  ++frames_;
  std::vector<std::function<void()>> changes;
  // Emptying the queue first lets a change call AfterNextFrame itself: the new entry waits for the
  // following frame and does not disturb the loop.
  changes.swap(afterFrame_);
  for (auto& change : changes) change();
}

bool ScenarioContext::Reached(double moment) const {
  // A thousandth of a frame: far above the rounding of the sum, far below a frame.
  return elapsed_ + delta_ * 1e-3 >= moment;
}

void ScenarioContext::CheckFrames(double frames, const std::string& what) const {
  if (frames_ + frames > kMaxFrames)
    Malformed(what + " would run the scenario past its limit of " + std::to_string(static_cast<long long>(kMaxFrames)) +
              " frames");
  // The margin, about 0.00009 s on a full day, keeps rounding in the sum from refusing a run that
  // ends exactly on the limit.
  if (elapsed_ + frames * delta_ > kMaxSeconds * (1 + 1e-9))
    Malformed(what + " would run the scenario past its limit of " +
              std::to_string(static_cast<long long>(kMaxSeconds)) + " s of game time");
}

void ScenarioContext::CheckSeconds(double seconds, const std::string& what) const {
  if (elapsed_ + seconds > kMaxSeconds * (1 + 1e-9))
    Malformed(what + " would run the scenario past its limit of " +
              std::to_string(static_cast<long long>(kMaxSeconds)) + " s of game time");
  // A part frame is run whole, so the count is rounded up: 0.5 s at 0.2 s is three frames, checked
  // as 0.6 s.
  CheckFrames(std::ceil(seconds / delta_), what);
}

void ScenarioContext::AfterNextFrame(std::function<void()> change) { afterFrame_.push_back(std::move(change)); }

void ScenarioContext::Notice(const std::string& message) const {
  std::cerr << location_ << ": " << OneLine(message) << "\n";
}

}  // namespace hs
