#include "platform/runtime/Random.h"

#include <algorithm>
#include <cmath>

namespace hs {
namespace {

// Draws come in steps of 2^-24 over [0, 1] with both ends reachable, so that float ranges and
// the closed unit ball are inclusive as the game expects.
constexpr uint32_t kUnitSteps = 1u << 24;

std::mt19937 g_engine;

float Unit() {
  std::uniform_int_distribution<uint32_t> steps(0, kUnitSteps);
  return static_cast<float>(steps(g_engine)) / static_cast<float>(kUnitSteps);
}

}  // namespace

void Random::InitState(uint32_t seed) { g_engine.seed(seed); }

std::mt19937& Random::engine() { return g_engine; }

float Random::value() { return Unit(); }

float Random::Range(float a, float b) {
  if (a > b) std::swap(a, b);
  return std::clamp(a + (b - a) * Unit(), a, b);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> draw(min, max - 1);
  return draw(g_engine);
}

Vector3 Random::insideUnitSphere() {
  for (;;) {
    Vector3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (p.sqrMagnitude() <= 1.f) return p;
  }
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    Vector2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (p.sqrMagnitude() <= 1.f) return p;
  }
}

Vector3 Random::onUnitSphere() {
  // Directions of points uniform in the ball are uniform on the sphere; skip points too close to
  // the centre to normalise reliably.
  for (;;) {
    Vector3 p = insideUnitSphere();
    if (p.sqrMagnitude() > 1e-6f) return p.normalized();
  }
}

}  // namespace hs
