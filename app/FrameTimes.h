#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace hs {

// Wall-clock frame durations of a run and their summary figures, in bounded memory: the first
// kExactSamples durations are kept as they are and give exact nearest-rank percentiles; a longer
// run folds them into bins 1 % wide, so that a soak of millions of frames keeps its memory
// flat and its percentiles within 1 %. Mean and maximum stay exact.
class FrameTimes {
 public:
  static constexpr size_t kExactSamples = 1 << 16;

  void Add(double milliseconds);
  size_t count() const { return count_; }
  double Mean() const { return count_ ? sum_ / static_cast<double>(count_) : 0; }
  double Max() const { return max_; }
  // The nearest-rank percentile, p in (0, 100]; 0 with no samples.
  double Percentile(double p) const;
  // "mean A ms, p50 B ms, p95 C ms, p99 D ms, max E ms".
  std::string Summary() const;

 private:
  void FoldIntoBins();
  double BinnedPercentile(size_t rank) const;

  std::vector<double> samples_;
  std::vector<std::uint64_t> bins_;  // empty until the exact samples are folded
  size_t count_ = 0;
  double sum_ = 0;
  double min_ = 0;
  double max_ = 0;
};

}  // namespace hs
