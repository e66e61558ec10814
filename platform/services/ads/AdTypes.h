#pragma once

#include <string>

namespace hs {

enum class AdNetwork { First, Second };
enum class AdKind { Interstitial, Rewarded };
// How a load ends: an ad, no fill, or an error.
enum class LoadOutcome { Ready, Empty, Fail };

struct AdReward {
  std::string type;
  double amount = 0.0;
};

// The ad on screen, for the front end's full-screen panel.
struct ShowingAd {
  AdNetwork network = AdNetwork::First;
  AdKind kind = AdKind::Interstitial;
  std::string unitId;
  int framesPlayed = 0;
  // Desktop countdown; the close button is offered all along, but a rewarded ad closed before
  // the countdown ends pays nothing.
  double secondsLeft = 0.0;
  bool finished = false;
};

}  // namespace hs
