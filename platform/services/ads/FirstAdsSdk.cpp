/*
 * Queues the initialisation result for the next frame's delivery and keeps a process-wide flag
 * that Reset clears.
 */
#include "platform/services/ads/FirstAdsSdk.h"

#include "platform/runtime/Log.h"
#include "platform/services/ads/AdsSimulator.h"

namespace hs {
namespace {

bool& Initialized() {
  static bool initialized = false;
  return initialized;
}

}  // namespace

void FirstAdsSdk::Initialize(const std::string& appId, std::function<void(bool initialized)> onDone) {
  const bool ok = !appId.empty();
  if (!ok) Log::Warning("first ad network: initialisation without an app identifier");
  AdsSimulator::Schedule([ok, onDone = std::move(onDone)] {
    // Once set, the flag survives a later failed attempt, though that attempt's callback still
    // receives false.
    Initialized() = Initialized() || ok;
    if (onDone) onDone(ok);
  });
}

bool FirstAdsSdk::IsInitialized() { return Initialized(); }

void FirstAdsSdk::Reset() { Initialized() = false; }

}  // namespace hs
