#include "platform/runtime/Time.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Log.h"

namespace hs {
namespace {

constexpr float kDefaultFixedDelta = 0.02f;
// Sums of float frame deltas land a few nanoseconds either side of the value they should reach
// (three frames of 0.1 s against 0.3 s); a microsecond of slack makes such boundaries exact.
constexpr double kTimeSlack = 1e-6;

struct TimeState {
  float deltaTime = 0;
  float unscaledDelta = 0;
  double time = 0;
  double unscaledTime = 0;
  double realtime = 0;
  double fixedTime = 0;
  float fixedDelta = kDefaultFixedDelta;
  float appliedScale = 1;    // the scale of the current frame
  float requestedScale = 1;  // applied from the next frame on
  uint64_t frameCount = 0;
  int stepsThisFrame = 0;
  bool inFixedStep = false;
  bool frameCounted = false;  // CountFrame ran and BeginFrame has not yet
};

TimeState g;

bool StepDue() { return g.fixedTime + g.fixedDelta <= g.time + kTimeSlack; }

}  // namespace

float Time::deltaTime() { return g.inFixedStep ? g.fixedDelta : g.deltaTime; }
float Time::unscaledDeltaTime() { return g.unscaledDelta; }
double Time::time() { return g.inFixedStep ? g.fixedTime : g.time; }
double Time::unscaledTime() { return g.unscaledTime; }
double Time::realtimeSinceStartup() { return g.realtime; }
double Time::fixedTime() { return g.fixedTime; }
float Time::fixedDeltaTime() { return g.fixedDelta; }
float Time::timeScale() { return g.requestedScale; }
uint64_t Time::frameCount() { return g.frameCount; }
bool Time::inFixedStep() { return g.inFixedStep; }

void Time::SetFixedDeltaTime(float dt) {
  if (!(dt > 0) || !std::isfinite(dt)) {
    Log::Error("Time: fixed delta time must be a positive number, got " + std::to_string(dt));
    return;
  }
  g.fixedDelta = dt;
}

void Time::SetTimeScale(float scale) {
  if (!(scale >= 0) || !std::isfinite(scale)) {
    Log::Error("Time: time scale must be zero or positive, got " + std::to_string(scale));
    return;
  }
  g.requestedScale = scale;
}

void Time::CountFrame() {
  ++g.frameCount;
  g.frameCounted = true;
}

void Time::BeginFrame(float realDelta) {
  const float real = std::isfinite(realDelta) ? std::max(realDelta, 0.f) : 0.f;
  g.appliedScale = g.requestedScale;
  g.unscaledDelta = std::min(real, kMaximumDeltaTime);
  g.deltaTime = g.unscaledDelta * g.appliedScale;
  g.time += g.deltaTime;
  g.unscaledTime += g.unscaledDelta;
  g.realtime += real;
  g.stepsThisFrame = 0;
  if (!g.frameCounted) ++g.frameCount;
  g.frameCounted = false;
}

bool Time::NextFixedStep() {
  if (g.stepsThisFrame >= kMaxFixedStepsPerFrame || !StepDue()) {
    g.inFixedStep = false;
    return false;
  }
  g.fixedTime += g.fixedDelta;
  ++g.stepsThisFrame;
  g.inFixedStep = true;
  return true;
}

void Time::EndFixedSteps() {
  g.inFixedStep = false;
  if (!StepDue()) return;
  // Over the per-frame cap: drop the whole steps still owed, as the maximum delta drops time.
  g.fixedTime += std::floor((g.time + kTimeSlack - g.fixedTime) / g.fixedDelta) * g.fixedDelta;
}

void Time::ResetForSceneLoad() {
  g.time = 0;
  g.fixedTime = 0;
}

void Time::ResetAll() { g = TimeState{}; }

}  // namespace hs
