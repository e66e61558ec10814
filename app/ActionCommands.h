#pragma once
#include "app/CommandTable.h"

namespace hs {

class ScenarioContext;

// click, call, set, raise, teleport: acting as the player or the scene.
class ActionCommands {
 public:
  static void Register(CommandTable& table, ScenarioContext& context);
};

}  // namespace hs
