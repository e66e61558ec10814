/*
 * Passes an ad's requests to the simulator for as long as the ad holds a nonzero id, which Attach
 * hands out and Destroy clears.
 */
#include "platform/services/ads/SimulatedAd.h"

#include "platform/services/ads/AdsSimulator.h"

namespace hs {

SimulatedAd::SimulatedAd(AdNetwork network, AdKind kind, std::string unitId)
    : network_(network), kind_(kind), unitId_(std::move(unitId)) {}

void SimulatedAd::Attach(const std::shared_ptr<SimulatedAd>& ad) { ad->id_ = AdsSimulator::Register(ad); }

SimulatedAd::~SimulatedAd() { Destroy(); }

void SimulatedAd::Destroy() {
  // The destructor calls Destroy again after an explicit one; the zero id stops the second
  // Unregister.
  if (id_ == 0) return;
  AdsSimulator::Unregister(id_);
  id_ = 0;
  loaded_ = false;
}

void SimulatedAd::RequestLoad() {
  if (id_ != 0) AdsSimulator::RequestLoad(*this);
}

bool SimulatedAd::RequestShow() { return id_ != 0 && AdsSimulator::RequestShow(*this); }

void SimulatedAd::ReportShowFailure(const std::string& message) {
  if (id_ != 0) AdsSimulator::ReportShowFailure(*this, message);
}

}  // namespace hs
