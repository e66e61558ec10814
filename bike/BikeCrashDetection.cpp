/*
 * Passes a trigger contact with grass or road on to the bike camera's RestBike, unless the shared
 * crash flag is already set.
 */
#include "bike/BikeCrashDetection.h"

#include "bike/BikeCamera.h"
#include "bike/BikeControl.h"
#include "platform/physics/Collider.h"

namespace hs::game {

namespace {
bool IsGround(const Collider* other) { return other->CompareTag("Grass") || other->CompareTag("Road"); }
}  // namespace

void BikeCrashDetection::OnTriggerEnter(Collider* other) {
  if (!IsGround(other) || BikeControl::iscrash) return;
  bikeCamera->RestBike();
}

void BikeCrashDetection::Describe(TypeBuilder<BikeCrashDetection>& b) {
  b.Field("bikeCamera", &BikeCrashDetection::bikeCamera);
  b.Field("motorBike", &BikeCrashDetection::motorBike);
  // Static, so it is registered by plain address and has one value for all instances.
  b.Field("isInTerrain", &isInTerrain);
}

HS_REGISTER(BikeCrashDetection);

}  // namespace hs::game
