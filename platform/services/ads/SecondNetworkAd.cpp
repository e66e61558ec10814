/*
 * Passes loading and showing to the shared base for the second network, ignoring a refused show.
 */
#include "platform/services/ads/SecondNetworkAd.h"

namespace hs {

SecondNetworkAd::SecondNetworkAd(AdKind kind, std::string placementId)
    : SimulatedAd(AdNetwork::Second, kind, std::move(placementId)) {}

void SecondNetworkAd::Load() { RequestLoad(); }

void SecondNetworkAd::Show() { RequestShow(); }

}  // namespace hs
