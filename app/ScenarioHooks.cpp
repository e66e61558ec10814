/*
 * Holds the single set of hooks, created on first use.
 */
#include "app/ScenarioHooks.h"

namespace hs {

ScenarioHooks& ScenarioHooks::Instance() {
  static ScenarioHooks hooks;
  return hooks;
}

}  // namespace hs
