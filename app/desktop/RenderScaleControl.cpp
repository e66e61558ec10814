#include "app/desktop/RenderScaleControl.h"

#include <algorithm>
#include <cmath>

namespace hs {
namespace {

// The share of the window's frames that must fit the budget.
constexpr double kPercentile = 0.85;
// A larger view is tried only when it is predicted to take at most this share of the budget.
constexpr double kRaiseHeadroom = 0.85;
// A lowered scale aims at this share of the budget.
constexpr double kLowerAim = 0.85;
// Frames this long are hitches (a load, a stall), not a measure of the drawing.
constexpr double kHitchMilliseconds = 250;
// Windows (of half a second) before a scale that proved too slow may be tried again.
constexpr int kCeilingWindows = 20;

}  // namespace

RenderScaleControl::RenderScaleControl(double targetMilliseconds, float minScale, float maxScale)
    : target_(targetMilliseconds), min_(minScale), max_(maxScale), scale_(maxScale), ceiling_(maxScale + kStep) {
  window_.reserve(kWindow);
}

void RenderScaleControl::Restart() {
  scale_ = max_;
  ceiling_ = NoCeiling();
  windowsSinceCeiling_ = 0;
  window_.clear();
}

float RenderScaleControl::Add(double milliseconds) {
  if (!(milliseconds >= 0) || milliseconds > kHitchMilliseconds) return scale_;
  window_.push_back(milliseconds);
  if (static_cast<int>(window_.size()) >= kWindow) Judge();
  return scale_;
}

// Part of a frame's time grows with the pixels drawn (the scale squared); the estimate treats
// all of it so, which lowers a little too far and raises a little too late: the safe side.
void RenderScaleControl::Judge() {
  const auto at = window_.begin() + static_cast<long>(std::lround(kPercentile * (window_.size() - 1)));
  std::nth_element(window_.begin(), at, window_.end());
  const double measured = *at;
  window_.clear();
  if (++windowsSinceCeiling_ >= kCeilingWindows) ceiling_ = NoCeiling();
  if (measured > target_) {
    ceiling_ = scale_;
    windowsSinceCeiling_ = 0;
    const float aimed = scale_ * static_cast<float>(std::sqrt(target_ * kLowerAim / measured));
    SetScale(std::min(aimed, scale_ - kStep));
    return;
  }
  const float larger = scale_ + kStep;
  const double predicted = measured * (larger * larger) / (scale_ * scale_);
  if (larger < ceiling_ - 1e-4f && predicted < target_ * kRaiseHeadroom) SetScale(larger);
}

void RenderScaleControl::SetScale(float scale) {
  const float stepped = std::floor(scale / kStep + 1e-3f) * kStep;
  scale_ = std::clamp(stepped, min_, max_);
}

}  // namespace hs
