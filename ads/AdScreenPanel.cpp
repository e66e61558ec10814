/*
 * Shows the simulator's current ad by polling AdsSimulator::Showing() on each Update, with the
 * panel and both texts optional, and hands a press of the close button back to the simulator.
 */
#include "ads/AdScreenPanel.h"

#include <cmath>
#include <string>

#include "platform/services/ads/AdsSimulator.h"

namespace hs::game {

void AdScreenPanel::Update() {
  const auto showing = AdsSimulator::Showing();
  if (panel && panel->activeSelf() != showing.has_value()) panel->SetActive(showing.has_value());
  if (!showing) return;
  const bool rewarded = showing->kind == AdKind::Rewarded;
  if (title)
    title->SetText(std::string(rewarded ? "Rewarded ad" : "Ad") + " · network " +
                   (showing->network == AdNetwork::First ? "1" : "2"));
  if (!countdown) return;
  if (!rewarded || showing->finished) {
    countdown->SetText(rewarded ? "Reward earned: close to go on" : "");
    return;
  }
  // Rounding up keeps a started second on screen: 4.2 reads "5 s" and 0.3 reads "1 s", while 0 on
  // an ad not yet marked finished falls to the watch-to-the-end text.
  const int left = static_cast<int>(std::ceil(showing->secondsLeft));
  countdown->SetText(left > 0 ? "Reward in " + std::to_string(left) + " s" : "Watch to the end for the reward");
}

void AdScreenPanel::CloseAd() { AdsSimulator::Close(); }

void AdScreenPanel::Describe(TypeBuilder<AdScreenPanel>& b) {
  b.Field("panel", &AdScreenPanel::panel);
  b.Field("title", &AdScreenPanel::title);
  b.Field("countdown", &AdScreenPanel::countdown);
  b.Op("CloseAd", &AdScreenPanel::CloseAd);
}

HS_REGISTER(AdScreenPanel);

}  // namespace hs::game
