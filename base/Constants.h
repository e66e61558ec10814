/*
 * Gives game code its fixed numbers, texts and store keys as const static members, read without an
 * object. Being inline, they are defined right in the class and have one address program-wide,
 * which Describe relies on when it binds them. The strings are built during static initialisation,
 * ahead of ordinary static objects defined further down in a source file that includes this
 * header.
 */
#pragma once
#include <array>
#include <string>

#include "base/GameNamespace.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// The one table of tuning values, player-visible texts and preference-store keys. Every value
// is fixed at start-up; the rest of the game reads them as Constants::fieldName.
class Constants {
 public:
  static constexpr const char* kRecordName = "Constants";

  static inline const int maximumViolatedRules = 3;
  static inline const int miniumViolatedRules = 0;
  static inline const int rulesViolationTimeLimit = 10;
  static inline const int offRoadDriveTimeLimit = 30;
  static inline const float offRoadDriveInterval = 3.0f;
  static inline const int totalTypesOfTraffic = 4;
  static inline const float dotProductReverseValue = -1.0f;
  static inline const float trafficTimeLimt = 5.0f;
  static inline const int crashedLimit = 2;
  static inline const int aiVehicleTopSpeed = 40;
  static inline const int aiVehicleLowSpeed = 0;
  static inline const int missionComStatus = 1;
  static inline const std::string missionStartStatus = "Mission Started!";
  static inline const std::string missionEndStatus = "Mission Finished!";
  static inline const std::string offRoadFailReason = "Wasted! Maximun drive in offroad!";
  static inline const std::string policeCaughtFailingReason = "Wasted! Police Caught You!";
  static inline const std::string maximumCrashedReason = "Wasted! Maximum crashed!";
  static inline const float miniMapRadius = 16.0f;
  static inline const std::string playerAtPSObjName = "playerAtPS";
  static inline const std::string bikeAtPSObjName = "bikeAtPS";
  static inline const Vector3 bikepositionATPS{0.0f, -90.0f, 0.0f};
  static inline const float miniMapCameraYaxisOffset = 190.0f;
  // These keys name stored values, so changing a text cuts off what is already saved. With the
  // nitroKey text changed, NitroCharges::Count would find nothing under it and return 0, whatever
  // had been stored before.
  static inline const std::string amountKey = "amount";
  static inline const std::string levelNumKey = "levelNum";
  static inline const std::string skillKey = "skill";
  static inline const std::string rankKey = "rank";
  static inline const std::string nitroKey = "nitro";
  static inline const int defaultAmount = 0;
  static inline const int defaultLevelNum = 1;
  static inline const int defaultSkillValue = 0;
  static inline const std::string defaultRankValue = "Bronze I";
  static inline const std::string scboreboardTitle = "Scoreboard";
  // Each title ends where its value follows: after a space, or directly after the dollar sign, so
  // 500 appended to amountTitle reads "Earned Amount: $500".
  static inline const std::string levelTitle = "Level: ";
  static inline const std::string amountTitle = "Earned Amount: $";
  static inline const std::string skillTitle = "Skill: ";
  static inline const std::string rankTitle = "Rank: ";
  static inline const std::string isFirstTime = "isFirstTime";
  static inline const std::string legendaryKey = "legendaryKey";
  static inline const std::string standardKey = "standardKey";
  static inline const std::string proKey = "proKey";
  static inline const std::string myKey = "myKey";
  static inline const std::string equipedKey = "equipedKey";
  // Zero as text, the same form NitroCharges::Text gives for a count of 0, whereas defaultAmount
  // is an int.
  static inline const std::string defaultZeroValue = "0";
  // Numbered 0 to 3 without gaps, in the same order as levelTitle, amountTitle, skillTitle and
  // rankTitle above.
  static inline const int level = 0;
  static inline const int earnedAmount = 1;
  static inline const int skills = 2;
  static inline const int rank = 3;
  static inline const int stepsToIncrementPGAchivement = 1;
  // Prices are decimal texts rising by 500, so index i, from 0 to 9, holds (i + 1) * 500: index 3
  // gives "2000". Convert before comparing with an amount, since as text "500" sorts after "1000".
  static inline const std::array<std::string, 10> standardItemPrice = {"500",  "1000", "1500", "2000", "2500",
                                                                       "3000", "3500", "4000", "4500", "5000"};
  static inline const int nitroPrice = 5;
  static inline const std::string successfulShopingStatus = "You've successfully unlocked the item!";
  static inline const std::string failShopingStatus = "You don't have enough amount to unlock the item!";
  static inline const std::string equipedStatus = "Item equiped successfully!";
  static inline const std::string nitroSuccessfullStatus = "You've succesfully bought Nitro!";
  static inline const std::string nitroFailStatus = "You don't have enough amount to buy the item!";
  static inline const std::string nitroMaxStatus = "You've already buy maximum times!";

  static void Describe(TypeBuilder<Constants>& b);
};

}  // namespace hs::game
