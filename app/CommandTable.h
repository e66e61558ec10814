#pragma once
#include <functional>
#include <map>
#include <string>

#include "app/ScenarioArgs.h"
#include "app/ScenarioError.h"

namespace hs {

// The scenario commands by command word.
using ScenarioCommand = std::function<void(ScenarioArgs&)>;
using CommandTable = std::map<std::string, ScenarioCommand>;

}  // namespace hs
