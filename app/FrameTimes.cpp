/*
 * Gathers durations one at a time and answers percentile queries from either the raw samples or a
 * histogram. Add switches from the first to the second once, when the samples reach kExactSamples,
 * and there is no way back. A non-empty bins_ is the sign of the switch, which both Add and
 * Percentile test.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace hs {
namespace {

// Bins 1 % wide from 1 µs to 100 s; shorter and longer durations share the end bins.
constexpr double kSmallest = 1e-3;
constexpr double kLargest = 1e5;
const double kGrowth = std::log(1.01);
// ln(1e8) / ln(1.01) is about 1851.3, so 1852 bins plus one spare: 1853.
const size_t kBins = static_cast<size_t>(std::ceil(std::log(kLargest / kSmallest) / kGrowth)) + 1;

size_t BinOf(double milliseconds) {
  if (milliseconds <= kSmallest) return 0;
  // For 1 ms: ln(1000) / ln(1.01) is about 694.2, so bin 694, whose middle is about 1.003 ms.
  const double bin = std::floor(std::log(milliseconds / kSmallest) / kGrowth);
  return std::min(static_cast<size_t>(bin), kBins - 1);
}

// The geometric middle of a bin.
double MiddleOf(size_t bin) { return kSmallest * std::exp((static_cast<double>(bin) + 0.5) * kGrowth); }

}  // namespace

void FrameTimes::Add(double milliseconds) {
  min_ = count_ ? std::min(min_, milliseconds) : milliseconds;
  max_ = count_ ? std::max(max_, milliseconds) : milliseconds;
  ++count_;
  sum_ += milliseconds;
  if (!bins_.empty()) {
    ++bins_[BinOf(milliseconds)];
    return;
  }
  samples_.push_back(milliseconds);
  if (samples_.size() >= kExactSamples) FoldIntoBins();
}

void FrameTimes::FoldIntoBins() {
  bins_.assign(kBins, 0);
  for (double s : samples_) ++bins_[BinOf(s)];
  samples_.clear();
  samples_.shrink_to_fit();
}

double FrameTimes::Percentile(double p) const {
  if (count_ == 0) return 0;
  const double rank = std::ceil(p / 100.0 * static_cast<double>(count_));
  // With 10 samples p50 has rank 5, the fifth smallest; p95 has rank 10 and returns the exact
  // maximum, binned or not.
  const size_t r = static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(count_)));
  if (r == count_) return max_;
  if (!bins_.empty()) return BinnedPercentile(r);
  std::vector<double> sorted = samples_;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(r - 1), sorted.end());
  return sorted[r - 1];
}

double FrameTimes::BinnedPercentile(size_t rank) const {
  std::uint64_t seen = 0;
  for (size_t bin = 0; bin < bins_.size(); ++bin) {
    seen += bins_[bin];
    // A bin's middle can lie outside the real data: if each frame took 1 ms, the clamp turns 1.003
    // back into 1.
    if (seen >= rank) return std::clamp(MiddleOf(bin), min_, max_);
  }
  return max_;
}

std::string FrameTimes::Summary() const {
  char text[160];
  std::snprintf(text, sizeof text, "mean %.3f ms, p50 %.3f ms, p95 %.3f ms, p99 %.3f ms, max %.3f ms", Mean(),
                Percentile(50), Percentile(95), Percentile(99), Max());
  return text;
}

}  // namespace hs
