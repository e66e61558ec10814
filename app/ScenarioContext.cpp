#include "app/ScenarioContext.h"

#include <iostream>

#include "platform/runtime/Engine.h"

namespace hs {

void ScenarioContext::RunFrame() {
  Engine::Frame(static_cast<float>(delta_));
  elapsed_ += delta_;
  std::vector<std::function<void()>> changes;
  changes.swap(afterFrame_);
  for (auto& change : changes) change();
}

bool ScenarioContext::Reached(double moment) const {
  // A thousandth of a frame: far above the rounding of the sum, far below a frame.
  return elapsed_ + delta_ * 1e-3 >= moment;
}

void ScenarioContext::AfterNextFrame(std::function<void()> change) { afterFrame_.push_back(std::move(change)); }

void ScenarioContext::Notice(const std::string& message) const { std::cerr << location_ << ": " << message << "\n"; }

}  // namespace hs
