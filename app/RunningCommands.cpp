/*
 * Provides the scenario commands that load a scene, set the frame length and run frames. Each
 * handler takes its words, calls End to refuse leftovers and checks the request before it changes
 * the engine or the context, so a malformed line leaves both as they were. Frames go through
 * ScenarioContext::RunFrame, which advances the clock that the limits are checked against.
 */
#include "app/RunningCommands.h"

#include "app/ScenarioContext.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/TextExcerpt.h"

namespace hs {
namespace {

constexpr double kShortestFrame = 1e-4;

void LoadScene(ScenarioArgs& a, ScenarioContext& context) {
  const std::string name = a.Word("a scene NAME");
  a.End();
  if (!SceneManager::Exists(name)) Malformed("unknown scene " + Excerpt(name));
  // The frame run after the load counts towards the limits too, so it is checked before the scene
  // changes.
  context.CheckFrames(1, "scene");
  SceneManager::LoadScene(name);
  context.RunFrame();
}

void Delta(ScenarioArgs& a, ScenarioContext& context) {
  const std::string word = a.Peek();
  const double seconds = a.Number("SECONDS");
  a.End();
  // A frame of next to no time would make wait and until run for ever; the engine takes a float.
  if (!(seconds >= kShortestFrame) || seconds > 10) Malformed("dt needs SECONDS in [0.0001, 10], got " + Excerpt(word));
  context.SetDelta(seconds);
}

void Frames(ScenarioArgs& a, ScenarioContext& context) {
  const auto n = a.Integer("N", 0, static_cast<long long>(ScenarioContext::kMaxFrames));
  a.End();
  context.CheckFrames(static_cast<double>(n), "frames " + std::to_string(n));
  for (long long i = 0; i < n; ++i) context.RunFrame();
}

void Wait(ScenarioArgs& a, ScenarioContext& context) {
  const std::string word = a.Peek();
  const double seconds = a.Number("SECONDS");
  a.End();
  if (seconds < 0) Malformed("wait needs SECONDS >= 0");
  context.CheckSeconds(seconds, "wait " + Excerpt(word));
  // The goal is fixed before the first frame and only whole frames run: `wait 1` at 0.3 s takes
  // four frames and ends 1.2 s later, while `wait 0` runs none.
  const double until = context.elapsed() + seconds;
  while (!context.Reached(until)) context.RunFrame();
}

}  // namespace

// The handlers keep a reference to context, so it must outlive the table.
void RunningCommands::Register(CommandTable& table, ScenarioContext& context) {
  table["scene"] = [&context](ScenarioArgs& a) { LoadScene(a, context); };
  table["dt"] = [&context](ScenarioArgs& a) { Delta(a, context); };
  table["frames"] = [&context](ScenarioArgs& a) { Frames(a, context); };
  table["wait"] = [&context](ScenarioArgs& a) { Wait(a, context); };
}

}  // namespace hs
