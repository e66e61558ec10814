#pragma once
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// The reward rules of a delivery: money, skill points and the rank a skill total earns. It sits
// on every offered route point next to the point's MissionStatusController and keeps no state.
class PointAndCoinSystem : public Behaviour {
  HS_COMPONENT(PointAndCoinSystem)

 public:
  // Money for one delivery: a draw from [1, 2 × levelNumber).
  int RandomAmount(int levelNumber);
  // Skill points for one delivery: 10 per started band of ten level numbers, up to level 110.
  int SkillPoints(int levelNumber);
  std::string RankGenerator(int skillPoint);

  static void Describe(TypeBuilder<PointAndCoinSystem>& b);
};

}  // namespace hs::game
