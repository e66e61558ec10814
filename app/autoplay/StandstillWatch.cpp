/*
 * Keeps an anchor spot and the time it was set, and reports failure text once the rider has stayed
 * near that anchor for too long.
 */
#include "app/autoplay/StandstillWatch.h"

#include <cstdio>

#include "controller/ComponentsController.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace autoplay {
namespace {

constexpr float kSpotRadius = 3.f;  // metres: moving less than this is standing

bool Shown(const hs::Ref<hs::GameObject>& o) { return o && o->activeInHierarchy(); }

}  // namespace

void StandstillWatch::Attach(game::ComponentsController* controller) {
  controller_ = controller;
  since_ = now_;
  // Far outside any radius, so the next checked frame takes the rider's real position as the spot.
  spot_ = {1e9f, 0, 1e9f};
}

std::string StandstillWatch::AfterFrame() {
  now_ += hs::Time::deltaTime();
  if (!controller_ || !controller_->bike || !controller_->playerTranfrom) return "";
  const game::ComponentsController& c = *controller_;
  const hs::Vector3 at = c.ride ? c.bike->transform()->position() : c.playerTranfrom->position();
  const bool panel = Shown(c.menuPanel) || Shown(c.tPanelParent) || Shown(c.scorePanel) || Shown(c.reStartPanel);
  const hs::Vector3 moved = at - spot_;
  // The spot stays put during small moves, so slow drift adds up: 2 m away keeps counting, 3.1 m
  // restarts. Height is ignored.
  if (panel || hs::Vector3(moved.x, 0, moved.z).magnitude() > kSpotRadius) {
    spot_ = at;
    since_ = now_;
    return "";
  }
  // The count is not reset here, so the text returns every frame until the rider moves or a panel
  // shows.
  if (now_ - since_ < kLimit) return "";
  char text[96];
  std::snprintf(text, sizeof text, "stuck: no further than %.0f m from %.0f,%.0f for %.0f s", kSpotRadius, at.x, at.z,
                kLimit);
  return text;
}

}  // namespace autoplay
