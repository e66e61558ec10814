/*
 * Pins the reward arithmetic without loading a scene: skill to rank, level to skill points and
 * money, and skill to achievement band. The tables put values on both sides of a boundary, so a
 * bound moved by one shows up. Ranks and bands share their lower bounds up to 2000, so a change to
 * one ladder has to be matched in the other.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "base/Constants.h"
#include "missions/AchievementBands.h"
#include "missions/PointAndCoinSystem.h"
#include "missions/RankLadder.h"
#include "platform/runtime/Random.h"

namespace hs::game::test {
namespace {

struct RankCase {
  int skill;
  const char* rank;
};

TEST(RankLadderTest, EachRungStartsAtItsLowerBound) {
  const RankCase cases[] = {
      {-1, ""},
      {0, "Bronze I"},
      {19, "Bronze I"},
      {20, "Bronze II"},
      {49, "Bronze II"},
      {50, "Bronze III"},
      {99, "Bronze III"},
      {100, "Bronze IV"},
      {199, "Bronze IV"},
      {200, "Bronze V"},
      {399, "Bronze V"},
      {400, "Silver I"},
      {699, "Silver I"},
      {700, "Silver II"},
      {1099, "Silver II"},
      {1100, "Silver III"},
      {1499, "Silver III"},
      {1500, "Silver IV"},
      {1999, "Silver IV"},
      {2000, "Silver V"},
      {2000000000, "Silver V"},
  };
  PointAndCoinSystem rewards;
  for (const RankCase& c : cases) {
    EXPECT_EQ(RankLadder::RankOf(c.skill), c.rank) << "skill " << c.skill;
    EXPECT_EQ(rewards.RankGenerator(c.skill), c.rank) << "skill " << c.skill;
  }
  // Ties the two default constants together: changing the starting skill may require another
  // starting rank.
  EXPECT_EQ(RankLadder::RankOf(Constants::defaultSkillValue), Constants::defaultRankValue);
}

TEST(PointAndCoinSystemTest, SkillPointsGrowByTenPerBandOfTenLevels) {
  // Levels 1 to 10 pay 10, 11 to 20 pay 20, and so on up to 110 for levels 101 to 110; level 55 is
  // in the sixth band and pays 60. Levels outside 1 to 110 pay nothing.
  const std::pair<int, int> cases[] = {{-5, 0},  {0, 0},   {1, 10},    {10, 10},   {11, 20},   {20, 20},
                                       {21, 30}, {55, 60}, {100, 100}, {101, 110}, {110, 110}, {111, 0}};
  PointAndCoinSystem rewards;
  for (auto [level, points] : cases) EXPECT_EQ(rewards.SkillPoints(level), points) << "level " << level;
}

TEST(PointAndCoinSystemTest, MoneyIsDrawnBelowTwiceTheLevel) {
  PointAndCoinSystem rewards;
  // The fixed seed makes the draws repeatable, so finding both extremes, 1 and 19, does not depend
  // on luck from run to run.
  Random::InitState(11);
  int lowest = 1000, highest = 0;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(rewards.RandomAmount(1), 1);
    const int paid = rewards.RandomAmount(10);
    lowest = std::min(lowest, paid);
    highest = std::max(highest, paid);
  }
  EXPECT_EQ(lowest, 1);
  EXPECT_EQ(highest, 19);
  // Twice a level near the limit does not wrap into an empty or negative range.
  for (int level : {INT_MAX, INT_MAX / 2 + 1}) {
    // INT_MAX / 2 + 1 is the smallest level whose double no longer fits: 1073741824 * 2 is one
    // more than INT_MAX.
    const int paid = rewards.RandomAmount(level);
    EXPECT_GE(paid, 1) << level;
    EXPECT_LT(paid, INT_MAX) << level;
  }
  EXPECT_EQ(rewards.RandomAmount(INT_MIN), 1);
}

TEST(PointAndCoinSystemTest, TenDeliveriesReachBronzeIVAndTwentyBronzeV) {
  PointAndCoinSystem rewards;
  int skill = Constants::defaultSkillValue;
  int level = Constants::defaultLevelNum;
  // The level carries on from this loop into the next: ten levels at 10 points make 100, ten more
  // at 20 make 300, which lies in Bronze V's range of 200 to 399.
  for (; level <= 10; ++level) skill += rewards.SkillPoints(level);
  EXPECT_EQ(skill, 100);
  EXPECT_EQ(rewards.RankGenerator(skill), "Bronze IV");
  for (; level <= 20; ++level) skill += rewards.SkillPoints(level);
  EXPECT_EQ(skill, 300);
  EXPECT_EQ(rewards.RankGenerator(skill), "Bronze V");
}

TEST(AchievementBandsTest, BandsMatchTheRanksThenGoOnAlone) {
  // Bands 1 to 10 begin where the ranks do; later ones have bounds of their own, such as 3000 and
  // 10125. Negative skill gives band 0.
  const std::pair<int, int> cases[] = {{-1, 0},        {0, 1},         {19, 1},         {20, 2},     {1999, 9},
                                       {2000, 10},     {2999, 10},     {3000, 11},      {10124, 13}, {10125, 14},
                                       {50502335, 34}, {50502336, 35}, {2147483647, 35}};
  for (auto [skill, band] : cases) EXPECT_EQ(AchievementBands::BandOf(skill), band) << "skill " << skill;
}

TEST(AchievementBandsTest, IdentifiersAreSettingsOfTheirOwn) {
  for (int band = 1; band <= AchievementBands::kBandCount; ++band)
    for (int other = band + 1; other <= AchievementBands::kBandCount; ++other)
      EXPECT_NE(AchievementBands::IdOf(band), AchievementBands::IdOf(other));
  // Bands count from 1 and the array from 0, so entry 34 belongs to band 35.
  Settings::Override(AchievementBands::kAchievementIds[34].key, "account.top.band");
  EXPECT_EQ(AchievementBands::IdOf(35), "account.top.band");
  // Drops the override so that later tests do not read it.
  Settings::Clear();
}

}  // namespace
}  // namespace hs::game::test
