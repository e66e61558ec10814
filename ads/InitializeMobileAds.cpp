/*
 * Initializes the first network's SDK with the app id from the settings and ignores the bool given
 * to the callback.
 */
#include "ads/InitializeMobileAds.h"

#include "platform/services/ads/AdSettings.h"
#include "platform/services/ads/FirstAdsSdk.h"

namespace hs::game {

void InitializeMobileAds::Start() {
  FirstAdsSdk::Initialize(Settings::Get(AdSettings::kFirstAppId), [](bool) {});
}

void InitializeMobileAds::Describe(TypeBuilder<InitializeMobileAds>&) {}

HS_REGISTER(InitializeMobileAds);

}  // namespace hs::game
