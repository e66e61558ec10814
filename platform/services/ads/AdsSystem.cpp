#include "platform/services/ads/AdsSystem.h"

#include "platform/runtime/Time.h"
#include "platform/services/ads/AdsSimulator.h"

namespace hs {

// Ads play in real time: a paused game (time scale 0) does not stop them.
void AdsSystem::BeginFrame() { AdsSimulator::BeginFrame(Time::unscaledDeltaTime()); }

// Callbacks given by the scene's behaviours must not run once the scene is gone; ad objects
// drop their own results when they are destroyed.
void AdsSystem::SceneUnloading(Scene&) { AdsSimulator::DropPendingCallbacks(); }

}  // namespace hs
