#pragma once
#include <array>
#include <string>

#include "base/GameNamespace.h"
#include "platform/services/device/Settings.h"

namespace hs::game {

// The 35 skill bands, each with the game-service achievement that a delivery reports when the
// skill total lies in it. The identifiers are settings of the game-service account.
class AchievementBands {
 public:
  static constexpr int kBandCount = 35;

  AchievementBands() = delete;

  // Band 1 to 35 that holds the skill total; 0 for a negative total.
  static int BandOf(int skill);
  // The lowest skill total of band 1 to 35.
  static int FromOf(int band);
  // The achievement identifier of band 1 to 35.
  static std::string IdOf(int band);

  static const std::array<Setting, kBandCount> kAchievementIds;
};

}  // namespace hs::game
