/*
 * Replaces the global operator new so that each call passes through Note, which counts it and
 * stores the stack of every Nth one in a fixed array. Start resets and opens a run, Stop closes
 * it, and PrintTop then groups and names the stored stacks. PrintTop itself allocates, so call it
 * after Stop.
 */
#include "bench/alloc/AllocationSites.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace hs::bench {
namespace {

// With the two skipped frames gone, at most 12 callers remain per stack.
constexpr int kDepth = 14;
// Frames of the allocator itself (Note, operator new) dropped from every stack.
constexpr int kSkipped = 2;
constexpr int kMaxSamples = 8192;

struct Sample {
  void* frames[kDepth];
  int depth;
};

bool g_counting = false;
// Set while a stack is taken: an allocation made by backtrace itself re-enters Note and returns
// there, uncounted, instead of recursing.
bool g_inside = false;
long g_count = 0;
long g_period = 0;
int g_samples = 0;
Sample g_sampled[kMaxSamples];

// "binary(_ZN2hs3FooEv+0x1c) [0x...]" -> "hs::Foo()".
std::string Readable(const char* symbol) {
  const char* open = std::strchr(symbol, '(');
  const char* plus = open ? std::strchr(open, '+') : nullptr;
  // Without a function name between the bracket and the plus, the raw text is returned.
  if (!open || !plus || plus == open + 1) return symbol;
  const std::string mangled(open + 1, plus);
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  constexpr std::size_t kWidth = 150;
  return name.size() > kWidth ? name.substr(0, kWidth) + "..." : name;
}

}  // namespace

void AllocationSites::Start(long samplePeriod) {
  // The first backtrace loads the unwinder; do it before counting starts.
  void* warm[2];
  backtrace(warm, 2);
  g_count = 0;
  g_samples = 0;
  g_period = samplePeriod;
  g_counting = true;
}

long AllocationSites::Stop() {
  g_counting = false;
  return g_count;
}

void AllocationSites::Note() {
  if (!g_counting || g_inside) return;
  ++g_count;
  // With a period of 100, calls 100, 200 and so on are sampled. A full array ends the sampling but
  // not the counting.
  if (g_period <= 0 || g_count % g_period != 0 || g_samples == kMaxSamples) return;
  g_inside = true;
  Sample& s = g_sampled[g_samples++];
  s.depth = backtrace(s.frames, kDepth);
  g_inside = false;
}

void AllocationSites::PrintTop(std::FILE* out, int stacks) {
  std::map<std::vector<void*>, int> counts;
  for (int i = 0; i < g_samples; ++i) {
    const Sample& s = g_sampled[i];
    const int first = std::min(kSkipped, s.depth);
    // Stacks are keyed by raw return addresses, so two call sites within one function count
    // separately.
    counts[std::vector<void*>(s.frames + first, s.frames + s.depth)]++;
  }
  std::vector<std::pair<int, std::vector<void*>>> ranked;
  for (const auto& [stack, count] : counts) ranked.emplace_back(count, stack);
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  if (ranked.size() > static_cast<std::size_t>(stacks)) ranked.resize(static_cast<std::size_t>(stacks));
  for (const auto& [count, stack] : ranked) {
    std::fprintf(out, "  %d of %d samples:\n", count, g_samples);
    char** symbols = backtrace_symbols(stack.data(), static_cast<int>(stack.size()));
    for (std::size_t i = 0; symbols && i < stack.size(); ++i)
      std::fprintf(out, "    %s\n", Readable(symbols[i]).c_str());
    // The strings share one malloc block with the array, so a single free releases them all.
    std::free(symbols);
  }
}

}  // namespace hs::bench

void* operator new(std::size_t size) {
  hs::bench::AllocationSites::Note();
  // malloc(0) may return null, which would be mistaken for exhausted memory, so a zero size asks
  // for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
