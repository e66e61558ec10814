#pragma once
#include <string>
#include <vector>

namespace hs {

// Wall-clock frame durations of a run and their summary figures.
class FrameTimes {
 public:
  void Add(double milliseconds) { samples_.push_back(milliseconds); }
  size_t count() const { return samples_.size(); }
  double Mean() const;
  double Max() const;
  // The nearest-rank percentile, p in (0, 100]; 0 with no samples.
  double Percentile(double p) const;
  // "mean A ms, p50 B ms, p95 C ms, p99 D ms, max E ms".
  std::string Summary() const;

 private:
  std::vector<double> samples_;
};

}  // namespace hs
