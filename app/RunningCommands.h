#pragma once
#include "app/CommandTable.h"

namespace hs {

class ScenarioContext;

// scene, dt, frames, wait: loading scenes and running frames.
class RunningCommands {
 public:
  static void Register(CommandTable& table, ScenarioContext& context);
};

}  // namespace hs
