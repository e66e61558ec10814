#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Scene.h"

namespace hs {

// Builds a scene's objects: creates them, adds components and sets their references.
using SceneBuilder = std::function<void(Scene&)>;

// The state of an asynchronous load; it completes at the start of the next frame.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0.f;
  bool allowSceneActivation = true;
};

// Scenes by name and build index (the order of registration). One scene is loaded at a time,
// plus the hidden scene of objects kept across loads. Static fields of the game are untouched.
class SceneManager {
 public:
  // While alive, an immediate load waits until the last hold ends: a button or event handler that
  // loads a scene must not have its own object destroyed while it is still running.
  class LoadHold {
   public:
    LoadHold();
    ~LoadHold();
    LoadHold(const LoadHold&) = delete;
    LoadHold& operator=(const LoadHold&) = delete;
  };

  // The loaded scenes at one moment, held by value: taking and walking it allocates nothing, and
  // a load during the walk does not change what is walked.
  class SceneList {
   public:
    void Add(Scene* scene) { scenes_[count_++] = scene; }
    Scene* const* begin() const { return scenes_.data(); }
    Scene* const* end() const { return scenes_.data() + count_; }
    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }

   private:
    std::array<Scene*, 2> scenes_{};
    size_t count_ = 0;
  };

  static void Register(const std::string& name, SceneBuilder builder);
  static bool Exists(const std::string& name);
  static int sceneCountInBuildSettings();
  static std::string NameOfBuildIndex(int index);

  // Inside a frame the switch happens at the end of that frame; outside one (runner, tests) at once,
  // unless a LoadHold is alive. An unknown name logs an error and loads nothing.
  static void LoadScene(const std::string& name);
  static void LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

  static Scene* GetActiveScene();
  // The scene that holds objects marked to survive loads.
  static Scene* persistentScene();
  static void DontDestroyOnLoad(GameObject* root);
  // Every loaded scene: the active one first, then the persistent one.
  static SceneList loadedScenes();

  // Engine side.
  static void ApplyPendingLoad();    // at the start/end of a frame
  static void UnloadAll();           // tests and shutdown
  static void ClearRegistrations();  // tests

 private:
  friend class Engine;
  // The frame's two load points: an async load requested in an earlier frame completes at the
  // start, a plain load requested during this frame at the end.
  static void ApplyLoadAtFrameStart();
  static void ApplyLoadAtFrameEnd();
};

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (Scene* s : SceneManager::loadedScenes())
    for (auto* t : s->FindObjectsOfType<T>(includeInactive)) out.push_back(t);
  return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive) {
  for (Scene* s : SceneManager::loadedScenes())
    if (auto* t = s->FindObjectOfType<T>(includeInactive)) return t;
  return nullptr;
}

}  // namespace hs
