#include "platform/runtime/SceneManager.h"

#include <optional>

#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace hs {
namespace {

// A load requested from inside another load (a builder, Awake, OnDestroy) waits for the next load
// point; this many chained loads in a row are taken as a loop.
constexpr int kMaxChainedLoads = 8;
const char* const kPersistentSceneName = "DontDestroyOnLoad";

struct Registered {
  std::string name;
  SceneBuilder builder;
};

struct PendingLoad {
  int index = -1;
  bool async = false;
  bool due = false;  // an async load becomes due at the end of the frame that asked for it
  std::shared_ptr<AsyncOperation> operation;
};

struct ManagerState {
  std::vector<Registered> scenes;
  std::unique_ptr<Scene> active;
  std::unique_ptr<Scene> persistent;
  std::optional<PendingLoad> pending;
  bool loading = false;
  int holds = 0;
};

// Never destroyed: scenes still loaded at exit are left to the process, not torn down while
// other engine statics may already be gone.
ManagerState& State() {
  static ManagerState* state = new ManagerState;
  return *state;
}

int IndexOf(const std::string& name) {
  const auto& scenes = State().scenes;
  for (size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i].name == name) return static_cast<int>(i);
  return -1;
}

bool ValidIndex(int index) { return index >= 0 && index < static_cast<int>(State().scenes.size()); }

void Unload(std::unique_ptr<Scene>& scene) {
  if (!scene) return;
  for (EngineSystem* system : Engine::systems()) system->SceneUnloading(*scene);
  scene->DestroyAll();
  scene.reset();
}

void Load(int index) {
  ManagerState& s = State();
  s.loading = true;
  Unload(s.active);
  Time::ResetForSceneLoad();
  // Copied: a builder may register scenes and so move the table.
  const Registered entry = s.scenes[index];
  s.active = std::make_unique<Scene>(entry.name, index);
  if (entry.builder) entry.builder(*s.active);
  s.active->Activate();
  s.loading = false;
  for (EngineSystem* system : Engine::systems()) system->SceneLoaded(*s.active);
}

void Complete(PendingLoad load) {
  if (!ValidIndex(load.index)) return;
  Load(load.index);
  if (!load.operation) return;
  load.operation->progress = 1.f;
  load.operation->isDone = true;
}

// Outside a frame a load runs at once, and so do the loads it asks for in turn.
void LoadNow(int index) {
  ManagerState& s = State();
  Load(index);
  for (int i = 0; i < kMaxChainedLoads && s.pending && !s.pending->async; ++i) {
    PendingLoad next = *s.pending;
    s.pending.reset();
    Complete(next);
  }
}

void Request(PendingLoad load) {
  ManagerState& s = State();
  if (s.pending && s.pending->index != load.index)
    Log::Warning("LoadScene: " + s.scenes[load.index].name + " replaces the pending load of " +
                 s.scenes[s.pending->index].name);
  s.pending = std::move(load);
}

std::shared_ptr<AsyncOperation> RequestAsync(int index) {
  auto operation = std::make_shared<AsyncOperation>();
  if (!ValidIndex(index)) {
    Log::Error("LoadSceneAsync: no scene with build index " + std::to_string(index));
    return operation;
  }
  Request(PendingLoad{index, true, !Engine::inFrame(), operation});
  return operation;
}

}  // namespace

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
  const int index = IndexOf(name);
  if (index >= 0) {
    State().scenes[index].builder = std::move(builder);
    return;
  }
  State().scenes.push_back({name, std::move(builder)});
}

bool SceneManager::Exists(const std::string& name) { return IndexOf(name) >= 0; }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(State().scenes.size()); }

std::string SceneManager::NameOfBuildIndex(int index) { return ValidIndex(index) ? State().scenes[index].name : ""; }

void SceneManager::LoadScene(const std::string& name) {
  const int index = IndexOf(name);
  if (index < 0) {
    Log::Error("LoadScene: no scene named \"" + name + "\" is registered");
    return;
  }
  LoadScene(index);
}

void SceneManager::LoadScene(int buildIndex) {
  if (!ValidIndex(buildIndex)) {
    Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex));
    return;
  }
  const ManagerState& s = State();
  if (Engine::inFrame() || s.loading || s.holds > 0) return Request(PendingLoad{buildIndex, false, true, nullptr});
  LoadNow(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  const int index = IndexOf(name);
  if (index < 0) {
    Log::Error("LoadSceneAsync: no scene named \"" + name + "\" is registered");
    return std::make_shared<AsyncOperation>();
  }
  return RequestAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) { return RequestAsync(buildIndex); }

Scene* SceneManager::GetActiveScene() {
  // Before any load, objects go to an unnamed scene (tests, tools).
  auto& active = State().active;
  if (!active) {
    active = std::make_unique<Scene>("", -1);
    active->Activate();
  }
  return active.get();
}

Scene* SceneManager::persistentScene() {
  auto& persistent = State().persistent;
  if (!persistent) {
    persistent = std::make_unique<Scene>(kPersistentSceneName, -1);
    persistent->Activate();
  }
  return persistent.get();
}

void SceneManager::DontDestroyOnLoad(GameObject* root) {
  if (!root || !root->isAlive()) return;
  if (root->transform()->parent()) {
    Log::Warning("DontDestroyOnLoad: " + root->name() + " is not a root object; it is not kept");
    return;
  }
  Scene* persistent = persistentScene();
  if (root->scene() != persistent) root->scene()->MoveTo(root, *persistent);
}

SceneManager::SceneList SceneManager::loadedScenes() {
  SceneList out;
  if (State().active) out.Add(State().active.get());
  if (State().persistent) out.Add(State().persistent.get());
  return out;
}

SceneManager::LoadHold::LoadHold() { ++State().holds; }

SceneManager::LoadHold::~LoadHold() {
  ManagerState& s = State();
  if (--s.holds > 0 || Engine::inFrame() || !s.pending || s.pending->async) return;
  ApplyPendingLoad();
}

void SceneManager::ApplyPendingLoad() {
  ManagerState& s = State();
  if (!s.pending || s.loading) return;
  PendingLoad load = *s.pending;
  s.pending.reset();
  Complete(load);
}

void SceneManager::ApplyLoadAtFrameStart() {
  ManagerState& s = State();
  if (!s.pending || !s.pending->async || !s.pending->due) return;
  // A load held back by the game completes at the first frame start after it allows it.
  if (!s.pending->operation->allowSceneActivation) {
    s.pending->operation->progress = 0.9f;
    return;
  }
  ApplyPendingLoad();
}

void SceneManager::ApplyLoadAtFrameEnd() {
  ManagerState& s = State();
  if (!s.pending) return;
  if (s.pending->async) {
    s.pending->due = true;
    return;
  }
  ApplyPendingLoad();
}

void SceneManager::UnloadAll() {
  ManagerState& s = State();
  // Marked as loading so that a load asked for from an OnDestroy waits instead of unloading the
  // scene being torn down from under itself; once everything is gone, that load is dropped.
  s.loading = true;
  Unload(s.active);
  Unload(s.persistent);
  s.loading = false;
  s.pending.reset();
}

void SceneManager::ClearRegistrations() {
  State().pending.reset();
  State().scenes.clear();
}

}  // namespace hs
