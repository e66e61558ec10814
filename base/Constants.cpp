/*
 * Exposes the constant table by name. Describe pairs a string with the address of each static
 * field, and the registration at the end hands the type to the registry during static
 * initialisation. The values themselves are defined in the class, so a changed value needs no edit
 * here.
 */
#include "base/Constants.h"

namespace hs::game {

// The fields are static, so &field is an ordinary pointer and no instance is needed, unlike the
// &Type::member form that per-object fields use. Each string is typed by hand: renaming a field
// leaves its string as it was, and a new constant stays unbound until a line is added here.
void Constants::Describe(TypeBuilder<Constants>& b) {
  b.Field("maximumViolatedRules", &maximumViolatedRules);
  b.Field("miniumViolatedRules", &miniumViolatedRules);
  b.Field("rulesViolationTimeLimit", &rulesViolationTimeLimit);
  b.Field("offRoadDriveTimeLimit", &offRoadDriveTimeLimit);
  b.Field("offRoadDriveInterval", &offRoadDriveInterval);
  b.Field("totalTypesOfTraffic", &totalTypesOfTraffic);
  b.Field("dotProductReverseValue", &dotProductReverseValue);
  b.Field("trafficTimeLimt", &trafficTimeLimt);
  b.Field("crashedLimit", &crashedLimit);
  b.Field("aiVehicleTopSpeed", &aiVehicleTopSpeed);
  b.Field("aiVehicleLowSpeed", &aiVehicleLowSpeed);
  b.Field("missionComStatus", &missionComStatus);
  b.Field("missionStartStatus", &missionStartStatus);
  b.Field("missionEndStatus", &missionEndStatus);
  b.Field("offRoadFailReason", &offRoadFailReason);
  b.Field("policeCaughtFailingReason", &policeCaughtFailingReason);
  b.Field("maximumCrashedReason", &maximumCrashedReason);
  b.Field("miniMapRadius", &miniMapRadius);
  b.Field("playerAtPSObjName", &playerAtPSObjName);
  b.Field("bikeAtPSObjName", &bikeAtPSObjName);
  b.Field("bikepositionATPS", &bikepositionATPS);
  b.Field("miniMapCameraYaxisOffset", &miniMapCameraYaxisOffset);
  b.Field("amountKey", &amountKey);
  b.Field("levelNumKey", &levelNumKey);
  b.Field("skillKey", &skillKey);
  b.Field("rankKey", &rankKey);
  b.Field("nitroKey", &nitroKey);
  b.Field("defaultAmount", &defaultAmount);
  b.Field("defaultLevelNum", &defaultLevelNum);
  b.Field("defaultSkillValue", &defaultSkillValue);
  b.Field("defaultRankValue", &defaultRankValue);
  b.Field("scboreboardTitle", &scboreboardTitle);
  b.Field("levelTitle", &levelTitle);
  b.Field("amountTitle", &amountTitle);
  b.Field("skillTitle", &skillTitle);
  b.Field("rankTitle", &rankTitle);
  b.Field("isFirstTime", &isFirstTime);
  b.Field("legendaryKey", &legendaryKey);
  b.Field("standardKey", &standardKey);
  b.Field("proKey", &proKey);
  b.Field("myKey", &myKey);
  b.Field("equipedKey", &equipedKey);
  b.Field("defaultZeroValue", &defaultZeroValue);
  b.Field("level", &level);
  b.Field("earnedAmount", &earnedAmount);
  b.Field("skills", &skills);
  b.Field("rank", &rank);
  b.Field("stepsToIncrementPGAchivement", &stepsToIncrementPGAchivement);
  b.Field("standardItemPrice", &standardItemPrice);
  b.Field("nitroPrice", &nitroPrice);
  b.Field("successfulShopingStatus", &successfulShopingStatus);
  b.Field("failShopingStatus", &failShopingStatus);
  b.Field("equipedStatus", &equipedStatus);
  b.Field("nitroSuccessfullStatus", &nitroSuccessfullStatus);
  b.Field("nitroFailStatus", &nitroFailStatus);
  b.Field("nitroMaxStatus", &nitroMaxStatus);
}

// Nothing reads this pointer. It exists so that its initialiser runs Record, and [[maybe_unused]]
// silences the warning an unread static could bring. The leading static keeps the name private to
// this source file.
static const TypeInfo* const registeredConstants [[maybe_unused]] = Registry::Record<Constants>(Constants::kRecordName);

}  // namespace hs::game
