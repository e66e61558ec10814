#include "app/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace hs {

double FrameTimes::Mean() const {
  if (samples_.empty()) return 0;
  return std::accumulate(samples_.begin(), samples_.end(), 0.0) / static_cast<double>(samples_.size());
}

double FrameTimes::Max() const { return samples_.empty() ? 0 : *std::max_element(samples_.begin(), samples_.end()); }

double FrameTimes::Percentile(double p) const {
  if (samples_.empty()) return 0;
  std::vector<double> sorted = samples_;
  std::sort(sorted.begin(), sorted.end());
  const double rank = std::ceil(p / 100.0 * static_cast<double>(sorted.size()));
  const size_t index = static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(sorted.size()))) - 1;
  return sorted[index];
}

std::string FrameTimes::Summary() const {
  char text[160];
  std::snprintf(text, sizeof text, "mean %.3f ms, p50 %.3f ms, p95 %.3f ms, p99 %.3f ms, max %.3f ms", Mean(),
                Percentile(50), Percentile(95), Percentile(99), Max());
  return text;
}

}  // namespace hs
