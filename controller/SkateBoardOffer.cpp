/*
 * Shows the skate button when it can be used and carries out its press. The stand and the ridden
 * board are separate objects, so each switch copies the place from one to the other. The
 * controller may refuse a switch, so its flag is read again afterwards, before the stand and
 * camera change.
 */
#include "controller/SkateBoardOffer.h"

#include "controller/ComponentsController.h"
#include "controller/SceneToggle.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/GameObject.h"

namespace hs::game {

void SkateBoardOffer::Update() {
  const bool offered = ComponentsController::isGameRunning && !PanelShows() &&
                       (controller->skateBoard || (controller->fadeIsNotRuning && WalkerInReach()));
  // Touches the button only when its state has to change.
  if (skateButton->activeSelf() != offered) skateButton->SetActive(offered);
}

bool SkateBoardOffer::WalkerInReach() const {
  const ComponentsController& c = *controller;
  if (c.ride || ComponentsController::vehicle || !stand->activeSelf()) return false;
  if (!c.playerTranfrom->gameObject()->activeInHierarchy()) return false;
  // The distance is in a straight line, height included, and a walker exactly at the limit still
  // counts.
  return Vector3::Distance(c.playerTranfrom->position(), stand->transform()->position()) <= reach;
}

bool SkateBoardOffer::PanelShows() const {
  const ComponentsController& c = *controller;
  return SceneToggle::IsActive(c.menuPanel) || SceneToggle::IsActive(c.scorePanel) ||
         SceneToggle::IsActive(c.reStartPanel) || c.reasonOffRoad || c.reasonPoliceCaught || c.reasonTimeLimitExcide;
}

void SkateBoardOffer::Skate() {
  ComponentsController& c = *controller;
  Transform* board = c.skateBoardTranfrom;
  if (c.skateBoard) {
    // Read before the switch, since afterwards the walking player carries the board.
    const Vector3 at = board->position();
    // Keeps the heading only, so a board tilted at (12, 90, 5) leaves a stand lying flat at (0,
    // 90, 0).
    const Quaternion facing = Quaternion::Euler(0, board->eulerAngles().y, 0);
    c.RideSkateBoard();
    if (c.skateBoard) return;
    stand->transform()->SetPositionAndRotation(at, facing);
    stand->SetActive(true);
    skateCamera->SetActive(false);
    return;
  }
  if (!WalkerInReach()) return;
  // The board must be in place first, because the ride starts from where it lies.
  board->SetPositionAndRotation(stand->transform()->position(), stand->transform()->rotation());
  c.RideSkateBoard();
  if (!c.skateBoard) return;
  stand->SetActive(false);
  skateCamera->SetActive(true);
}

void SkateBoardOffer::Describe(TypeBuilder<SkateBoardOffer>& b) {
  b.Field("controller", &SkateBoardOffer::controller);
  b.Field("stand", &SkateBoardOffer::stand);
  b.Field("skateButton", &SkateBoardOffer::skateButton);
  b.Field("skateCamera", &SkateBoardOffer::skateCamera);
  b.Field("reach", &SkateBoardOffer::reach);
  b.Op("Skate", &SkateBoardOffer::Skate);
}

HS_REGISTER(SkateBoardOffer);

}  // namespace hs::game
