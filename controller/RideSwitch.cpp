/*
 * Moves the player between bike, foot and skateboard by switching the controller's objects,
 * cameras, bodies, parents and minimap. The enable methods do the immediate part, and those for
 * bike and player also start a routine that finishes the swap half a second later. Meanwhile
 * fadeIsNotRuning marks whether a switch is in progress: the starting methods clear it and a
 * routine sets it again at the end. VehicleInitialization has to run before anything that puts
 * bodies back, since it records the places they return to.
 */
#include "controller/RideSwitch.h"

#include "base/Constants.h"
#include "bike/BikeControl.h"
#include "controller/ComponentsController.h"
#include "controller/SceneToggle.h"
#include "law/PoliceCarController.h"
#include "minimap/MinimapCameraMover.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Image.h"
#include "rides/FadeInAnimatinoScript.h"

namespace hs::game {

namespace {

// Height at which the bike is parked after a police catch.
constexpr float kBikeAtPSHeight = 0.08540384f;

void Show(const Ref<GameObject>& object, bool shown) { SceneToggle::Show(object, shown); }

}  // namespace

void RideSwitch::VehicleInitialization() {
  // The scene must hold both marker objects, as the result of Find is used directly. This one
  // gives only x and z; the height is the constant.
  const Vector3 bikeAtPS = GameObject::Find(Constants::bikeAtPSObjName)->transform()->position();
  c_.psPositionBike = Vector3(bikeAtPS.x, kBikeAtPSHeight, bikeAtPS.z);
  c_.initPositionBike = c_.bike->transform()->position();
  c_.initRotationBike = c_.bike->transform()->rotation();
  c_.initPositionSkateBoard = c_.skateBoardTranfrom->position();
  // Stored as a local rotation because the mission pause puts it back with SetLocalRotation; the
  // bike's is a world rotation.
  c_.initRotationSkateBoard = c_.skateBoardTranfrom->localRotation();
  c_.psPositionPlayer = GameObject::Find(Constants::playerAtPSObjName)->transform()->position();
  c_.initPositionPlayer = c_.player->transform()->position();
  c_.initRotationPlayer = c_.player->transform()->localRotation();
}

void RideSwitch::BikaAndPlayerAtPS() {
  c_.rbBike->SetVelocity(Vector3::zero);
  c_.bike->transform()->SetPosition(c_.psPositionBike);
  c_.bike->transform()->SetLocalRotation(Quaternion::Euler(Constants::bikepositionATPS));
  c_.player->transform()->SetPosition(c_.psPositionPlayer);
  c_.player->transform()->SetLocalRotation(c_.initRotationPlayer);
}

void RideSwitch::SetUpStartMode() {
  Show(c_.bikePlayer, c_.ride);
  Show(c_.ridePlayer, c_.ride);
  Show(c_.tpsPlayer, !c_.ride);
  enableVehicle(c_.ride);
  enablePlayer(!c_.ride);
  Show(c_.tpsRider, c_.ride);
  enableSkateBoard(c_.skateBoard);
}

void RideSwitch::StopBikeForSwitch() {
  c_.rbBike->SetIsKinematic(true);
  auto* control = c_.bike->GetComponent<BikeControl>();
  control->SetEnabled(false);
  control->activeControl = false;
  c_.rbBike->SetVelocity(Vector3::zero);
  c_.rbBike->SetAngularVelocity(Vector3::zero);
  c_.rbBike->Sleep();
}

// PanelHandler sets one of these flags when it hides the controls for an outcome panel, and
// EnableControllerPanels clears both. Testing them keeps a switch that ends in between from
// showing the walking controls over the panel.
bool RideSwitch::NoPanelRemembered() const { return !c_.isBikeControlOn && !c_.isPlayerControlOn; }

void RideSwitch::SetPoliceAndMinimapTarget(Transform* target) {
  PoliceCarController::playerTrans = target;
  SetMinimapTarget(target);
}

void RideSwitch::SetMinimapTarget(Transform* target) {
  // A scene without a minimap camera has nothing to retarget.
  if (auto* mover = FindObjectOfType<MinimapCameraMover>()) mover->targetPlayer = target;
}

void RideSwitch::HangMinimap(const Ref<GameObject>& holder) {
  // The minimap takes the holder's layout, so it keeps its local placement.
  c_.minMap->transform()->SetParent(holder->transform(), false);
}

void RideSwitch::ShowPlayerIcons() {
  Show(c_.playerIcon, true);
  Show(c_.bikeIcon, false);
  Show(c_.bikeLocationIcon, true);
}

void RideSwitch::enableVehicle(bool enable) {
  Show(c_.bikeCamera, enable);
  // Whatever enable is, the body ends up non-kinematic and at rest: a bike without its rider still
  // has to settle under physics in BikeController.
  if (!enable) c_.rbBike->SetIsKinematic(true);
  c_.rbBike->SetVelocity(Vector3::zero);
  c_.rbBike->SetIsKinematic(false);
  Show(c_.bikeController, enable);
  c_.StartRoutine(EnableBike(enable));
  Show(c_.bikeUI, enable);
  if (!enable) {
    FadeInAnimatinoScript::fadeFlag = false;
    ComponentsController::vehicle = nullptr;
    return;
  }
  HangMinimap(c_.minMapForVehicle);
  Show(c_.playerIcon, false);
  Show(c_.bikeIcon, true);
  Show(c_.bikeLocationIcon, false);
  c_.bike->GetComponent<BikeControl>()->activeControl = true;
  SetPoliceAndMinimapTarget(c_.bike->transform());
  ComponentsController::vehicle = c_.bike;
  // The water is switched off and on once; with the flag set, later calls return here.
  if (ComponentsController::isWaterRefreshed) return;
  Show(c_.water, false);
  Show(c_.water, true);
  ComponentsController::isWaterRefreshed = true;
}

Routine RideSwitch::EnableBike(bool enable) {
  auto* control = c_.bike->GetComponent<BikeControl>();
  if (enable) {
    // ridePlayer shows during the half-second wait and then gives way to bikePlayer, as the bike's
    // control comes on.
    Show(c_.ridePlayer, true);
  } else {
    control->SetEnabled(false);
    Show(c_.bikePlayer, false);
    Show(c_.ridePlayer, false);
  }
  co_await WaitSeconds{0.5f};
  if (enable) {
    control->SetEnabled(true);
    control->activeControl = true;
    Show(c_.bikePlayer, true);
    Show(c_.ridePlayer, false);
  } else {
    c_.StartRoutine(BikeController());
  }
  // When the player gets off, this is set while BikeController still has its second of settling to
  // run.
  c_.fadeIsNotRuning = true;
}

Routine RideSwitch::BikeController() {
  // The riderless bike settles under physics for a second, then stands frozen.
  auto* control = c_.bike->GetComponent<BikeControl>();
  control->activeControl = false;
  control->SetEnabled(true);
  co_await WaitSeconds{1.f};
  control->SetEnabled(false);
  control->activeControl = true;
}

void RideSwitch::enablePlayer(bool enable) {
  Show(c_.bikeUI, !enable);
  c_.StartRoutine(EnablePlayer(enable));
  // Bodies keep their world placement when they change hands.
  if (c_.skateBoard) {
    // On foot the board hangs under playerTranfrom, so it moves to playerParent before the player
    // becomes its child; the other order could make each the parent of the other. The else branch
    // frees the player first for the same reason.
    c_.skateBoardTranfrom->SetParent(c_.playerParent->transform());
    c_.player->transform()->SetParent(c_.skateBoardTranfrom);
  } else {
    c_.player->transform()->SetParent(c_.playerParent->transform());
    c_.skateBoardTranfrom->SetParent(c_.playerTranfrom);
  }
  // When the player is switched off, targets, minimap and icons are left to the call that enables
  // the bike or the board.
  if (!enable) return;
  SetPoliceAndMinimapTarget(c_.playerTranfrom);
  HangMinimap(c_.minMapForPlayer);
  ShowPlayerIcons();
}

Routine RideSwitch::EnablePlayer(bool enable) {
  Show(c_.playerCamera, enable);
  if (enable) {
    Show(c_.tpsRider, true);
  } else {
    if (NoPanelRemembered()) Show(c_.playerController, false);
    Show(c_.tpsPlayer, false);
    c_.playerTranfrom->gameObject()->SetActive(false);
  }
  co_await WaitSeconds{0.5f};
  // The first call comes from start: the player stays where the scene put it.
  if (enable && !c_.firstTime) {
    Show(c_.tpsRider, false);
    Show(c_.tpsPlayer, true);
    // Placed before its object is activated, so the player does not appear for a moment at the old
    // spot.
    c_.playerTranfrom->SetPosition(c_.ridePosition->transform()->position());
    c_.playerTranfrom->gameObject()->SetActive(true);
    if (NoPanelRemembered()) Show(c_.playerController, true);
  }
  // Cleared by the first routine to get past the wait, whether it enabled the player or not.
  c_.firstTime = false;
}

void RideSwitch::enableSkateBoard(bool enable) {
  Show(c_.playerCamera, !enable);
  c_.playerTranfrom->gameObject()->SetActive(!enable);
  c_.rbSkateboard->SetIsKinematic(!enable);
  c_.skateBoardTranfrom->gameObject()->SetActive(enable);
  if (NoPanelRemembered()) Show(c_.playerController, !enable);
  HangMinimap(c_.minMapForPlayer);
  // With enable false the target is the caller's business: SkateBoardOff sets it itself, and in
  // FadeImage enablePlayer has already done so.
  if (enable) SetPoliceAndMinimapTarget(c_.skateBoardTranfrom);
}

// Switches at once, where enablePlayer waits half a second, and leaves the parents alone. The
// police get bikePlayer's transform and the minimap playerTranfrom, so the two targets are set
// separately.
void RideSwitch::activatePlayer(bool enable) {
  Show(c_.bikeUI, !enable);
  Show(c_.tpsPlayer, enable);
  c_.playerTranfrom->SetPosition(c_.ridePosition->transform()->position());
  c_.playerTranfrom->gameObject()->SetActive(enable);
  if (NoPanelRemembered()) Show(c_.playerController, enable);
  Show(c_.playerCamera, enable);
  if (!enable) return;
  PoliceCarController::playerTrans = c_.bikePlayer->transform();
  SetMinimapTarget(c_.playerTranfrom);
  HangMinimap(c_.minMapForPlayer);
  ShowPlayerIcons();
}

// The loops here only count time, about a second before the swap and a second after it; they do
// not change the image's colour.
Routine RideSwitch::FadeImage() {
  c_.fadeIsNotRuning = false;
  c_.fadeImage->SetColor(SceneToggle::Black(0));
  float t = 0;
  co_await NextFrame{};
  for (t += Time::deltaTime(); t <= 1.0f; t += Time::deltaTime()) co_await NextFrame{};
  co_await NextFrame{};
  // Read at the moment of the swap and kept, because enableVehicle(false) clears fadeFlag and the
  // last line still needs to know which branch ran.
  const bool bikeBranch = FadeInAnimatinoScript::fadeFlag;
  if (bikeBranch) {
    enablePlayer(!c_.ride);
    enableVehicle(c_.ride);
  } else {
    enablePlayer(!c_.skateBoard);
    enableSkateBoard(c_.skateBoard);
  }
  for (t = 1.0f - Time::deltaTime(); t >= 0; t -= Time::deltaTime()) co_await NextFrame{};
  c_.fadeImage->SetEnabled(false);
  // After the bike branch EnableBike accepts presses again, half a second after the swap.
  if (!bikeBranch) c_.fadeIsNotRuning = true;
}

// Expects skateBoard to be true already: enablePlayer reads it to hang the player under the board,
// and nothing here sets it.
void RideSwitch::SkateBoardOn() {
  c_.fadeIsNotRuning = false;
  // The board stays where it stands and the walker rides on it, hidden in the skater.
  enablePlayer(false);
  enableSkateBoard(true);
  // No bike is mounted: its dashboard stays away.
  Show(c_.bikeUI, false);
  c_.rbSkateboard->SetVelocity(Vector3::zero);
  c_.StartRoutine(SkateBoardSettle());
}

void RideSwitch::SkateBoardOff() {
  constexpr float kStepAside = 0.8f;
  c_.fadeIsNotRuning = false;
  Transform* board = c_.skateBoardTranfrom;
  // A board at (10, 0, 5) whose right is (1, 0, 0) puts the walker at (10.8, 0, 5). Only the
  // board's heading is taken over, so a tilted board does not leave the walker leaning.
  const Vector3 at = board->position() + board->right() * kStepAside;
  const Quaternion facing = Quaternion::Euler(0, board->eulerAngles().y, 0);
  c_.rbSkateboard->SetVelocity(Vector3::zero);
  c_.player->transform()->SetParent(c_.playerParent->transform());
  c_.playerTranfrom->SetPosition(at);
  c_.playerTranfrom->SetRotation(facing);
  // Attached after the walker has been placed; attached earlier, the board would be carried along
  // by the step aside.
  board->SetParent(c_.playerTranfrom);
  enableSkateBoard(false);
  Show(c_.tpsPlayer, true);
  SetPoliceAndMinimapTarget(c_.playerTranfrom);
  ShowPlayerIcons();
  c_.StartRoutine(SkateBoardSettle());
}

// Holds fadeIsNotRuning down for half a second after getting on or off the board.
Routine RideSwitch::SkateBoardSettle() {
  co_await WaitSeconds{0.5f};
  c_.fadeIsNotRuning = true;
}

}  // namespace hs::game
