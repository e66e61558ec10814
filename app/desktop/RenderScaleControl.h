#pragma once
#include <vector>

namespace hs {

// The "auto" render scale: follows the measured frame time so frames keep within the target's
// budget. Frames are judged in windows of half a second by a high percentile (a few slow frames
// matter, one loading hitch does not); a slow window lowers the scale at once by as much as the
// pixel count must shrink, a fast one raises it a step only when the larger view is predicted
// to fit with room to spare, and a scale that proved too slow is not tried again for a while.
// That keeps the picture from pumping between two sizes.
class RenderScaleControl {
 public:
  explicit RenderScaleControl(double targetMilliseconds = 1000.0 / 60, float minScale = 0.5f, float maxScale = 1.f);

  // One finished frame's time; returns the scale for the next frame.
  float Add(double milliseconds);
  float scale() const { return scale_; }
  // Starts over at the largest scale (a new scene, a changed quality level).
  void Restart();

  static constexpr int kWindow = 30;
  static constexpr float kStep = 0.05f;

 private:
  void Judge();
  void SetScale(float scale);
  float NoCeiling() const { return max_ + kStep; }

  double target_;
  float min_;
  float max_;
  float scale_;
  // At this scale frames were too slow, so it is not tried again until the mark expires.
  float ceiling_;
  int windowsSinceCeiling_ = 0;
  std::vector<double> window_;
};

}  // namespace hs
