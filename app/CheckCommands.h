#pragma once
#include "app/CommandTable.h"

namespace hs {

class ScenarioContext;

// expect, until, print, dump: what a scenario checks and shows.
class CheckCommands {
 public:
  static void Register(CommandTable& table, ScenarioContext& context);
};

}  // namespace hs
