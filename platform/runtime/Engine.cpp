#include "platform/runtime/Engine.h"

#include <algorithm>

#include "platform/runtime/RoutineScheduler.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"

namespace hs {
namespace {

std::vector<EngineSystem*> g_systems;
bool g_inFrame = false;

// The active scene, then the one kept across loads; read afresh each time because loads at the
// frame's load points replace the active scene.
template <class F>
void ForEachScene(F f) {
  f(*SceneManager::GetActiveScene());
  f(*SceneManager::persistentScene());
}

template <class F>
void ForEachSystem(F f) {
  // Indexed: a system may remove itself from its own callback.
  for (size_t i = 0; i < g_systems.size(); ++i) f(*g_systems[i]);
}

// One script phase: the Starts still owed run first, so that every Start precedes the
// component's first phase callback (docs/engine.md: Lifecycle).
void RunScriptPhase(void (Scene::*phase)()) {
  ForEachScene([](Scene& s) { s.FlushPendingStarts(); });
  ForEachScene([phase](Scene& s) { (s.*phase)(); });
}

void RunFixedSteps(RoutineScheduler& routines) {
  while (Time::NextFixedStep()) {
    RunScriptPhase(&Scene::RunFixedUpdate);
    ForEachSystem([](EngineSystem& s) { s.FixedStep(Time::fixedDeltaTime()); });
    routines.ResumeFixedStep();
  }
  Time::EndFixedSteps();
}

}  // namespace

// The frame order (docs/engine.md: Frame order), in one place. Outside callbacks come first so that the whole frame
// sees them; a finished async load replaces the scene before time advances, so its first frame is a whole one. Fixed
// steps run before Update because scripts read the positions physics just produced. Routines resume after Update (a
// wait of one frame means "after the next Updates"), navigation moves agents towards what scripts decided, LateUpdate
// sees everything that moved (cameras follow), destruction and scene switches happen before anything is drawn, and
// routines waiting for the end of the frame see the finished picture.
void Engine::Frame(float realDelta) {
  g_inFrame = true;
  RoutineScheduler& routines = RoutineScheduler::Main();
  Time::CountFrame();
  ForEachSystem([](EngineSystem& s) { s.BeginFrame(); });
  SceneManager::ApplyLoadAtFrameStart();
  Time::BeginFrame(realDelta);
  routines.AdvanceClocks(Time::deltaTime(), Time::unscaledDeltaTime());
  RunFixedSteps(routines);
  RunScriptPhase(&Scene::RunUpdate);
  routines.ResumeFrame();
  ForEachSystem([](EngineSystem& s) { s.Navigate(Time::deltaTime()); });
  RunScriptPhase(&Scene::RunLateUpdate);
  ForEachScene([](Scene& s) { s.ApplyDestroys(); });
  SceneManager::ApplyLoadAtFrameEnd();
  ForEachSystem([](EngineSystem& s) { s.Render(); });
  routines.ResumeEndOfFrame();
  g_inFrame = false;
}

bool Engine::inFrame() { return g_inFrame; }

void Engine::AddSystem(EngineSystem* system) {
  if (system && std::find(g_systems.begin(), g_systems.end(), system) == g_systems.end()) g_systems.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) { std::erase(g_systems, system); }

const std::vector<EngineSystem*>& Engine::systems() { return g_systems; }

void Engine::Shutdown() {
  SceneManager::UnloadAll();
  RoutineScheduler::Main().Clear();
  Time::ResetAll();
}

}  // namespace hs
