#include "app/RunningCommands.h"

#include "app/ScenarioContext.h"
#include "platform/runtime/SceneManager.h"

namespace hs {
namespace {

void LoadScene(ScenarioArgs& a, ScenarioContext& context) {
  const std::string name = a.Word("a scene NAME");
  a.End();
  if (!SceneManager::Exists(name)) Malformed("unknown scene " + name);
  SceneManager::LoadScene(name);
  context.RunFrame();
}

void Delta(ScenarioArgs& a, ScenarioContext& context) {
  const std::string word = a.Peek();
  const double seconds = a.Number("SECONDS");
  a.End();
  // A frame of no time would make wait and until run for ever.
  if (!(seconds > 0) || seconds > 10) Malformed("dt needs SECONDS in (0, 10], got " + word);
  context.SetDelta(seconds);
}

void Frames(ScenarioArgs& a, ScenarioContext& context) {
  const auto n = a.Integer("N", 0, 100000000);
  a.End();
  for (long long i = 0; i < n; ++i) context.RunFrame();
}

void Wait(ScenarioArgs& a, ScenarioContext& context) {
  const double seconds = a.Number("SECONDS");
  a.End();
  if (seconds < 0) Malformed("wait needs SECONDS >= 0");
  const double until = context.elapsed() + seconds;
  while (!context.Reached(until)) context.RunFrame();
}

}  // namespace

void RunningCommands::Register(CommandTable& table, ScenarioContext& context) {
  table["scene"] = [&context](ScenarioArgs& a) { LoadScene(a, context); };
  table["dt"] = [&context](ScenarioArgs& a) { Delta(a, context); };
  table["frames"] = [&context](ScenarioArgs& a) { Frames(a, context); };
  table["wait"] = [&context](ScenarioArgs& a) { Wait(a, context); };
}

}  // namespace hs
