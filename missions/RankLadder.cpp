#include "missions/RankLadder.h"

#include <array>

namespace hs::game {

namespace {

struct Rung {
  int from;  // lowest skill total of the rank
  const char* name;
};

// Highest rank first, so the first rung at or below the total is the rank.
constexpr std::array<Rung, 10> kLadder{{
    {2000, "Silver V"},
    {1500, "Silver IV"},
    {1100, "Silver III"},
    {700, "Silver II"},
    {400, "Silver I"},
    {200, "Bronze V"},
    {100, "Bronze IV"},
    {50, "Bronze III"},
    {20, "Bronze II"},
    {0, "Bronze I"},
}};

}  // namespace

std::string RankLadder::RankOf(int skillPoint) {
  for (const Rung& rung : kLadder)
    if (skillPoint >= rung.from) return rung.name;
  return "";
}

}  // namespace hs::game
