#include "controller/ControllerPanels.h"

#include "controller/ComponentsController.h"
#include "controller/SceneToggle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Image.h"

namespace hs::game {

namespace {

void Show(const Ref<GameObject>& object, bool shown) { SceneToggle::Show(object, shown); }

bool IsActive(const Ref<GameObject>& object) { return SceneToggle::IsActive(object); }

// A shop zone's trigger is its own box collider or that of its nearest parent.
BoxCollider* ZoneCollider(const Ref<GameObject>& zone) { return zone->GetComponentInParent<BoxCollider>(); }

}  // namespace

void ControllerPanels::HideAtStart() {
  Show(c_.settingsButton, false);
  Show(c_.mobileSingleStickControl, false);
  Show(c_.miniMapPanel, false);
  Show(c_.subMenuPanel, false);
  c_.ResetStar();
  c_.fadeImage->SetEnabled(false);
  c_.missionPauseImage->SetEnabled(false);
  Show(c_.scorePanel, false);
  Show(c_.reStartPanel, false);
  Show(c_.deafultInfoPanel, false);
  Show(c_.leftNitro, false);
  Show(c_.rightNitro, false);
  Show(c_.nitroBar, false);
}

void ControllerPanels::ShowPlayInterface() {
  Show(c_.menuCamera, false);
  Show(c_.menuPanel, false);
  Show(c_.settingsButton, true);
}

void ControllerPanels::EnableSettingsPanel() {
  Show(c_.bikeShopOpenButton, false);
  Show(c_.paintShopOpenButton, false);
  Show(c_.audioPanel, true);
  c_.MenuEnableSound();
  Show(c_.settingsButton, false);
  Time::SetTimeScale(0);
}

void ControllerPanels::EnableTutorial() {
  Show(c_.tPanelParent, true);
  Time::SetTimeScale(0);
}

void ControllerPanels::PanelHandler() {
  if (c_.missionFailed) {
    Show(c_.reStartPanel, true);
    Show(c_.scorePanel, false);
  } else if (c_.missionCompleted) {
    Show(c_.reStartPanel, false);
    Show(c_.scorePanel, true);
    // A failure's ad that waited for the restart panel goes with it.
    adHeld_ = false;
  }
  c_.missionFailed = false;
  c_.missionCompleted = false;
  if (IsActive(c_.bikeController)) {
    c_.isBikeControlOn = true;
    Show(c_.bikeController, false);
  } else if (IsActive(c_.playerController)) {
    c_.isPlayerControlOn = true;
    Show(c_.playerController, false);
  }
  Show(c_.miniMapPanel, false);
  Show(c_.rideButton, false);
}

void ControllerPanels::EnableControllerPanels() {
  // The controls of the mode the player is in now: the player may have got on or off, or been
  // thrown off or put on foot, while the panel showed. A switch still running shows its own
  // controls when it ends; the skateboard has none.
  if (ComponentsController::vehicle) {
    Show(c_.playerController, false);
    Show(c_.bikeController, true);
  } else if (!c_.skateBoard) {
    Show(c_.bikeController, false);
    Show(c_.playerController, true);
  }
  Show(c_.rideButton, true);
  Show(c_.miniMapPanel, true);
  Show(c_.settingsButton, true);
  c_.isPlayerControlOn = false;
  c_.isBikeControlOn = false;
}

void ControllerPanels::CloseReStartPannel() {
  Show(c_.reStartPanel, false);
  EnableControllerPanels();
  if (c_.reasonOffRoad || c_.reasonTimeLimitExcide) {
    c_.rbBike->SetVelocity(Vector3::zero);
    c_.rbBike->SetIsKinematic(false);
  }
  ClearReasons();
  if (!adHeld_) return;
  adHeld_ = false;
  ComponentsController::OnShowAdEvent.Raise();
}

void ControllerPanels::CloseScorePanel() {
  Show(c_.scorePanel, false);
  EnableControllerPanels();
  c_.rbSkateboard->SetIsKinematic(false);
  c_.rbBike->SetVelocity(Vector3::zero);
  c_.rbBike->SetIsKinematic(false);
  ClearReasons();
}

void ControllerPanels::ClearReasons() {
  c_.reasonOffRoad = false;
  c_.reasonPoliceCaught = false;
  c_.reasonTimeLimitExcide = false;
}

void ControllerPanels::SetShopZonesOpen(bool open) {
  for (const Ref<GameObject>* zone : {&c_.paintShopZone, &c_.bikeShopZone}) {
    Show(*zone, open);
    BoxCollider* trigger = ZoneCollider(*zone);
    // The collider is used unchecked, so each zone needs one on itself or on a parent.
    trigger->SetEnabled(open);
    if (open) trigger->SetIsTrigger(true);
  }
}

}  // namespace hs::game
