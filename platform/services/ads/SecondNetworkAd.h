#pragma once

#include <string>

#include "platform/runtime/Event.h"
#include "platform/services/ads/SimulatedAd.h"

namespace hs {

// What both ads of the second network share, as their wrapper components drive them: load,
// show and the four callbacks. Events come at the start of a frame; subscribe with the
// behaviour as owner.
class SecondNetworkAd : public SimulatedAd {
 public:
  // Ends with OnLoaded or OnFailedToLoad.
  void Load();
  // Shows the loaded ad (OnOpened, later its close); does nothing when none is loaded.
  void Show();

  Event<void()> OnLoaded;
  Event<void(const std::string& error)> OnFailedToLoad;
  Event<void()> OnOpened;
  Event<void()> OnClosed;

 protected:
  SecondNetworkAd(AdKind kind, std::string placementId);

  void Loaded() override { OnLoaded.Raise(); }
  void FailedToLoad(const std::string& error) override { OnFailedToLoad.Raise(error); }
  void Opened() override { OnOpened.Raise(); }
  void Closed(bool) override { OnClosed.Raise(); }
};

}  // namespace hs
