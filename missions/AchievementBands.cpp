/*
 * Maps a skill total to a numbered band and a band to its threshold and achievement id. Bands
 * count from 1 while both tables count from 0, so each lookup subtracts one. The two tables are
 * parallel: the same position in each describes the same band.
 */
#include "missions/AchievementBands.h"

namespace hs::game {

namespace {

// Lowest skill total of each band, band 1 first; bands 1 to 9 match the ranks up to Silver IV.
constexpr std::array<int, AchievementBands::kBandCount> kBandFrom{
    0,      20,      50,      100,     200,     400,     700,     1100,     1500,     2000,     3000,    4500,
    6750,   10125,   15187,   22781,   34171,   51257,   76886,   115330,   172995,   259492,   389239,  583858,
    875787, 1313681, 1970522, 2955783, 4433675, 6650513, 9975770, 14963655, 22445482, 33668224, 50502336};

}  // namespace

// Position decides the band, not the number inside the strings, so inserting or reordering entries
// would shift the ids of the bands after them.
const std::array<Setting, AchievementBands::kBandCount> AchievementBands::kAchievementIds{{
    {"services.achievement.01", "hotslice.achievement.skill01"},
    {"services.achievement.02", "hotslice.achievement.skill02"},
    {"services.achievement.03", "hotslice.achievement.skill03"},
    {"services.achievement.04", "hotslice.achievement.skill04"},
    {"services.achievement.05", "hotslice.achievement.skill05"},
    {"services.achievement.06", "hotslice.achievement.skill06"},
    {"services.achievement.07", "hotslice.achievement.skill07"},
    {"services.achievement.08", "hotslice.achievement.skill08"},
    {"services.achievement.09", "hotslice.achievement.skill09"},
    {"services.achievement.10", "hotslice.achievement.skill10"},
    {"services.achievement.11", "hotslice.achievement.skill11"},
    {"services.achievement.12", "hotslice.achievement.skill12"},
    {"services.achievement.13", "hotslice.achievement.skill13"},
    {"services.achievement.14", "hotslice.achievement.skill14"},
    {"services.achievement.15", "hotslice.achievement.skill15"},
    {"services.achievement.16", "hotslice.achievement.skill16"},
    {"services.achievement.17", "hotslice.achievement.skill17"},
    {"services.achievement.18", "hotslice.achievement.skill18"},
    {"services.achievement.19", "hotslice.achievement.skill19"},
    {"services.achievement.20", "hotslice.achievement.skill20"},
    {"services.achievement.21", "hotslice.achievement.skill21"},
    {"services.achievement.22", "hotslice.achievement.skill22"},
    {"services.achievement.23", "hotslice.achievement.skill23"},
    {"services.achievement.24", "hotslice.achievement.skill24"},
    {"services.achievement.25", "hotslice.achievement.skill25"},
    {"services.achievement.26", "hotslice.achievement.skill26"},
    {"services.achievement.27", "hotslice.achievement.skill27"},
    {"services.achievement.28", "hotslice.achievement.skill28"},
    {"services.achievement.29", "hotslice.achievement.skill29"},
    {"services.achievement.30", "hotslice.achievement.skill30"},
    {"services.achievement.31", "hotslice.achievement.skill31"},
    {"services.achievement.32", "hotslice.achievement.skill32"},
    {"services.achievement.33", "hotslice.achievement.skill33"},
    {"services.achievement.34", "hotslice.achievement.skill34"},
    {"services.achievement.35", "hotslice.achievement.skill35"},
}};

// The band whose threshold is the highest one not above the skill. A total of 120 is below 200 but
// reaches 100, so it is band 4; exactly 200 is already band 5.
int AchievementBands::BandOf(int skill) {
  // Searching from the top lets the first match be the answer, which holds only while the
  // thresholds ascend. A threshold left out of the table would be filled with 0 at its end and
  // match every total from 0 up.
  for (int band = kBandCount; band >= 1; --band)
    if (skill >= kBandFrom[band - 1]) return band;
  // Only a negative total gets here, as band 1 starts at 0.
  return 0;
}

// The band must be from 1 to kBandCount; nothing checks it, and the 0 that BandOf can return would
// index before the table.
int AchievementBands::FromOf(int band) { return kBandFrom[band - 1]; }

// The same range applies here, so a caller passing on BandOf's result has to rule out 0 first.
std::string AchievementBands::IdOf(int band) { return Settings::Get(kAchievementIds[band - 1]); }

}  // namespace hs::game
