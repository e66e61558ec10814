// The scenario language on any text, run against the runner's test scene: every line is run or
// refused with a one-line message, never a crash. Texts that would play more than a few hundred
// frames are skipped, so that a slow but sound input does not read as a hang.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/HeadlessSession.h"
#include "app/ScenarioRunner.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Registry.h"
#include "platform/runtime/SceneManager.h"
#include "scenes/runner/RunnerScenes.h"

namespace {

constexpr double kMostFrames = 300;

// Frames an input asks for, by its running commands' first number (dt scales the waits).
bool Short(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  double frames = 0, dt = 1.0 / 60;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string command, number;
    words >> command >> number;
    if (command != "frames" && command != "wait" && command != "until" && command != "dt" && command != "scene")
      continue;
    if (command == "scene") {
      frames += 1;
      continue;
    }
    if (command == "until") {
      // until QUERY OP VALUE [within SECONDS]: at most 60 s unless told
      double within = 60;
      for (std::string w; words >> w;)
        if (w == "within" && words >> w) within = std::atof(w.c_str());
      frames += within / dt;
      continue;
    }
    const double value = std::atof(number.c_str());
    if (command == "dt") dt = value > 1e-4 ? value : 1e-4;
    if (command == "frames") frames += value;
    if (command == "wait") frames += value / dt;
  }
  return frames <= kMostFrames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto session = [] {
    hs::SceneManager::ClearRegistrations();
    hs::RegisterRunnerScenes();
    std::string error;
    auto s = hs::HeadlessSession::Open({"", true, 1, false}, &error);
    if (!s) std::abort();
    hs::Log::SetEcho(false);
    return s;
  }();
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!Short(text)) return 0;
  hs::Registry::ResetStatics();
  hs::Log::Clear();
  hs::ScenarioRunner runner(false);
  const int status = runner.RunText("fuzz.scn", text);
  if (status < 0 || status > 2) std::abort();
  hs::SceneManager::UnloadAll();
  return 0;
}
