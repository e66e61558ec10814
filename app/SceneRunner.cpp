/*
 * Plays one scene for a set number of equal frames, timing each, then prints totals taken from the
 * scenes as the last frame left them.
 */
#include "app/SceneRunner.h"

#include <chrono>
#include <cstdio>
#include <iostream>

#include "app/FrameTimes.h"
#include "app/SceneLookup.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"

namespace hs {
namespace {

void PrintSummary(const std::string& scene, long long frames) {
  const std::vector<GameObject*> objects = SceneLookup::AllObjects();
  size_t behaviours = 0;
  // The cast leaves out components that are not a Behaviour, so an object with none adds nothing
  // here.
  for (GameObject* g : objects)
    for (Component* c : SceneLookup::Components(*g)) behaviours += dynamic_cast<Behaviour*>(c) ? 1 : 0;
  std::printf("%s: %lld frames, %.3f s game time, %zu objects, %zu behaviours, %d log errors\n", scene.c_str(), frames,
              Time::time(), objects.size(), behaviours, Log::ErrorCount());
}

}  // namespace

int SceneRunner::Run(const Options& options) {
  if (!SceneManager::Exists(options.scene)) {
    std::cerr << "hotslice: unknown scene " << options.scene << "\n";
    return 2;
  }
  SceneManager::LoadScene(options.scene);
  FrameTimes times;
  for (long long i = 0; i < options.frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    // The step is fixed, so 600 frames ask for 10 s of play however long they take to compute;
    // only this call is timed.
    Engine::Frame(kFrameDelta);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    times.Add(spent.count());
  }
  PrintSummary(options.scene, options.frames);
  if (options.bench) std::printf("frame time over %zu frames: %s\n", times.count(), times.Summary().c_str());
  // Logged errors show in the summary but do not change the status.
  return 0;
}

}  // namespace hs
