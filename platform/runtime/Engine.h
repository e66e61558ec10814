#pragma once
#include <vector>

namespace hs {

class Scene;

// A service that the frame drives at fixed points (physics, navigation, outside callbacks,
// rendering). Systems are registered by the program and never by game code.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Start of frame: deliver queued outside callbacks (game services, ads).
  virtual void BeginFrame() {}
  // After all FixedUpdate: step the world, then dispatch triggers and collisions.
  virtual void FixedStep(float /*fixedDelta*/) {}
  // After Updates and routines: move navigation agents.
  virtual void Navigate(float /*deltaTime*/) {}
  // Draw each camera and the interface.
  virtual void Render() {}
  // A scene is about to be destroyed / has been built and activated.
  virtual void SceneUnloading(Scene&) {}
  virtual void SceneLoaded(Scene&) {}
};

// The frame loop (docs/engine.md: Frame order), written once.
class Engine {
 public:
  // One whole frame of `realDelta` unscaled seconds.
  static void Frame(float realDelta);
  static bool inFrame();
  static void AddSystem(EngineSystem* system);
  static void RemoveSystem(EngineSystem* system);
  static const std::vector<EngineSystem*>& systems();
  // Unloads every scene, clears routines and resets time (tests and shutdown).
  static void Shutdown();
};

}  // namespace hs
