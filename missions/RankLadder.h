#pragma once
#include <string>

#include "base/GameNamespace.h"

namespace hs::game {

// The rank name a skill total earns, from "Bronze I" up to "Silver V". The reward calculator and
// the mission keeper both read it, so that the two always agree.
class RankLadder {
 public:
  RankLadder() = delete;

  // Empty text for a negative total.
  static std::string RankOf(int skillPoint);
};

}  // namespace hs::game
