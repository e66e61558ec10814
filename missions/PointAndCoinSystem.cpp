/*
 * Works out the rewards of a delivery from the level number, and the rank from the skill total; it
 * keeps no state.
 */
#include "missions/PointAndCoinSystem.h"

#include "missions/RankLadder.h"
#include "platform/runtime/Random.h"
#include "profile/Saturating.h"

namespace hs::game {

namespace {
constexpr int kLevelsPerBand = 10;
constexpr int kHighestPaidLevel = 110;
}  // namespace

int PointAndCoinSystem::RandomAmount(int levelNumber) { return Random::Range(1, Saturating::Multiply(2, levelNumber)); }

int PointAndCoinSystem::SkillPoints(int levelNumber) {
  if (levelNumber < 1 || levelNumber > kHighestPaidLevel) return 0;
  // Levels 1 to 10 form band 1: level 10 gives 9 / 10 + 1 = 1 and pays 10, level 11 gives band 2
  // and pays 20, and level 110 gives band 11 and pays 110.
  const int band = (levelNumber - 1) / kLevelsPerBand + 1;
  return band * kLevelsPerBand;
}

std::string PointAndCoinSystem::RankGenerator(int skillPoint) { return RankLadder::RankOf(skillPoint); }

void PointAndCoinSystem::Describe(TypeBuilder<PointAndCoinSystem>& b) {
  using T = PointAndCoinSystem;
  b.Op("RandomAmount", &T::RandomAmount);
  b.Op("SkillPoints", &T::SkillPoints);
  b.Op("RankGenerator", &T::RankGenerator);
}

HS_REGISTER(PointAndCoinSystem);

}  // namespace hs::game
