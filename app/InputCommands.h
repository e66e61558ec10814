#pragma once
#include "app/CommandTable.h"

namespace hs {

class ScenarioContext;

// press, key, axis, button, touch, mouse: input set now is what the next frame reads.
class InputCommands {
 public:
  static void Register(CommandTable& table, ScenarioContext& context);
};

}  // namespace hs
