/*
 * Finds the panel that is up and clicks its button once it has shown for half a second. Act picks
 * the panel and Click does the waiting, both through one shared start time that is negative while
 * no wait runs.
 */
#include "app/autoplay/PanelButtons.h"

#include "app/ButtonClick.h"
#include "controller/ComponentsController.h"
#include "controller/CrashAndReward.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace autoplay {
namespace {

constexpr double kReadFor = 0.5;  // seconds a panel shows before its button is clicked

bool Shown(const hs::Ref<hs::GameObject>& o) { return o && o->activeInHierarchy(); }

}  // namespace

void PanelButtons::Attach(game::ComponentsController* controller, game::CrashAndReward* crashes) {
  controller_ = controller;
  crashes_ = crashes;
  shownSince_ = -1;
}

bool PanelButtons::Click(hs::GameObject* panel, const char* button) {
  const double now = hs::Time::unscaledTime();
  // A start later than the present clock is stale, and the wait begins anew.
  if (shownSince_ < 0 || shownSince_ > now) shownSince_ = now;
  if (now - shownSince_ < kReadFor) return true;
  // Cleared before the click, so a panel that stays up is clicked again only after another full
  // wait.
  shownSince_ = -1;
  if (hs::Transform* child = panel->transform()->Find(button)) hs::ButtonClick::Click(child->gameObject());
  return true;
}

bool PanelButtons::Act() {
  if (!controller_) return false;
  game::ComponentsController& c = *controller_;
  // With several panels up, the first in this order is answered.
  if (Shown(c.menuPanel)) return Click(c.menuPanel.get(), "PlayButton");
  if (Shown(c.tPanelParent)) return Click(c.tPanelParent.get(), "CloseButton");
  if (crashes_ && Shown(crashes_->crashedPanel)) return Click(crashes_->crashedPanel.get(), "GoOnButton");
  if (Shown(c.scorePanel)) return Click(c.scorePanel.get(), "CloseButton");
  if (Shown(c.reStartPanel)) return Click(c.reStartPanel.get(), "CloseButton");
  shownSince_ = -1;
  return false;
}

}  // namespace autoplay
