#pragma once
#include <cstdint>

namespace hs {

// Game time (docs/engine.md: Time, Further choices). The engine advances it once per frame; behaviours read it.
class Time {
 public:
  static constexpr float kMaximumDeltaTime = 1.f / 3.f;
  static constexpr int kMaxFixedStepsPerFrame = 8;

  // Inside FixedUpdate this equals fixedDeltaTime.
  static float deltaTime();
  static float unscaledDeltaTime();
  static double time();  // scaled seconds since the scene loaded
  static double unscaledTime();
  static double realtimeSinceStartup();
  static double fixedTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float dt);
  static float timeScale();
  // Takes effect from the next frame.
  static void SetTimeScale(float scale);
  static uint64_t frameCount();
  static bool inFixedStep();

  // Engine side. CountFrame starts the frame before outside callbacks are delivered, so that what
  // they start belongs to the new frame; BeginFrame then advances time (and counts the frame
  // itself when it was not counted yet, for tools that drive time alone).
  static void CountFrame();
  static void BeginFrame(float realDelta);
  static bool NextFixedStep();  // true while another fixed step is due this frame
  static void EndFixedSteps();
  static void ResetForSceneLoad();
  static void ResetAll();
};

}  // namespace hs
