#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Event.h"
#include "platform/services/ads/SimulatedAd.h"

namespace hs {

// The second ad network's rewarded video for one placement, as its wrapper component drives it.
// A video watched to its end closes with OnClosed (the reward); one left before its end ends
// with OnDestroyedWithoutClose and pays nothing. Events come at the start of a frame;
// subscribe with the behaviour as owner.
class SecondRewardedVideo : public SimulatedAd {
 public:
  static std::shared_ptr<SecondRewardedVideo> Create(std::string placementId);

  // Ends with OnLoaded or OnFailedToLoad.
  void Load();
  // Shows the loaded video (OnOpened, then OnClosed or OnDestroyedWithoutClose); does nothing
  // when none is loaded.
  void Show();

  Event<void()> OnLoaded;
  Event<void(const std::string& error)> OnFailedToLoad;
  Event<void()> OnOpened;
  Event<void()> OnClosed;
  Event<void()> OnDestroyedWithoutClose;

 private:
  explicit SecondRewardedVideo(std::string placementId);

  void Loaded() override { OnLoaded.Raise(); }
  void FailedToLoad(const std::string& error) override { OnFailedToLoad.Raise(error); }
  void Opened() override { OnOpened.Raise(); }
  void Closed(bool completed) override;
};

}  // namespace hs
