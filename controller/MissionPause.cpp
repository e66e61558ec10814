/*
 * Runs a pause as a chain of routines: PauseGame freezes the bodies and starts the fade-in, whose
 * end raises the reset event, settles a cool-down or a mission ending and calls the controller's
 * RestartMission. RestartMission here starts the fade-out and, unless one is still running, the
 * Fade routine that puts the bodies in place. The steps share flags on the controller, so the
 * place where each is read or cleared matters: the reason flags must outlive the fade-out, which
 * chooses the restart panel by them.
 */
#include "controller/MissionPause.h"

#include "bike/BikeControl.h"
#include "controller/ComponentsController.h"
#include "controller/SceneToggle.h"
#include "law/IllegalRideDetection.h"
#include "law/PoliceCarController.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hs::game {

namespace {
const std::string kTrafficRuleMessage = "You've broken a traffic rule!";
}  // namespace

void MissionPause::PauseGame() {
  c_.rbSkateboard->SetIsKinematic(true);
  c_.rbBike->SetIsKinematic(true);
  c_.rbBike->SetVelocity(Vector3::zero);
  Image* overlay = c_.missionPauseImage;
  if (SceneToggle::IsActive(overlay->gameObject()) && overlay->isEnabled()) overlay->SetEnabled(false);
  // A pause arriving during a running fade-in starts no second one.
  if (c_.fadeInNotExecuited) c_.StartRoutine(MissionPauseEffectFadeIn());
}

Routine MissionPause::MissionPauseEffectFadeIn() {
  c_.fadeInNotExecuited = false;
  c_.missionPauseImage->SetEnabled(true);
  // Rounding halves to even, the fade ends in the first frame with a at or above 1.5.
  for (float a = 0; Mathf::RoundToInt(a) < 2; a += Time::deltaTime()) {
    c_.missionPauseImage->SetColor(SceneToggle::Black(a));
    co_await NextFrame{};
  }
  ComponentsController::OnResetEvent.Raise();
  SceneToggle::Show(c_.settingsButton, false);
  // Both branches have had the reset event by now; the failed-or-success event follows only for a
  // mission ending. The flag is still needed by the fade-out, so it is not cleared here.
  if (c_.playerSuccessfullCoolDown) {
    EndCoolDown();
  } else {
    EndMission();
  }
  ResetStar();
  c_.RestartMission();
}

// Releases the bodies at once because no panel follows. EndMission leaves them frozen; closing the
// outcome panel deals with them there.
void MissionPause::EndCoolDown() {
  c_.rbSkateboard->SetIsKinematic(false);
  c_.rbBike->SetVelocity(Vector3::zero);
  c_.rbBike->SetIsKinematic(false);
  SceneToggle::Show(c_.settingsButton, true);
  // The delivery goes on, so its music does too.
  c_.sounds().ResumeAfterCoolDown();
}

void MissionPause::EndMission() {
  ComponentsController::OnMissionFailedOrSuccessEvent.Raise();
  c_.PanelHandler();
  c_.panels().SetShopZonesOpen(true);
}

void MissionPause::RestartMission() {
  c_.StartRoutine(MissionPauseEffectFadeOut());
  c_.fadeInNotExecuited = true;
  PoliceCarController::isMissionAborted = false;
  IllegalRideDetection::offRoadNotFinned = true;
  BikeControl::iscrash = false;
  if (c_.resetFadeIsNotRuning) c_.StartRoutine(Fade());
  if (c_.reasonPoliceCaught) c_.ride = !c_.ride;
  c_.playerSuccessfullCoolDown = false;
}

Routine MissionPause::MissionPauseEffectFadeOut() {
  // Copied before the first wait: RestartMission clears the flag while this fade runs, and the
  // copy is what ends the routine without an ad after a cool-down.
  const bool coolDown = c_.playerSuccessfullCoolDown;
  for (float a = 1.0f; a >= 0; a -= Time::deltaTime()) {
    c_.missionPauseImage->SetColor(SceneToggle::Black(a));
    co_await NextFrame{};
  }
  c_.missionPauseImage->SetEnabled(false);
  const bool anyReason = c_.reasonOffRoad || c_.reasonPoliceCaught || c_.reasonTimeLimitExcide;
  // A reason left set does not count as a failure while the score panel shows.
  const bool failed = !SceneToggle::IsActive(c_.scorePanel) && anyReason;
  if (failed) SceneToggle::Show(c_.reStartPanel, true);
  if (coolDown) co_return;
  if (failed) {
    c_.panels().HoldAdUntilRestartPanelCloses();
    co_return;
  }
  ComponentsController::OnShowAdEvent.Raise();
}

Routine MissionPause::Fade() {
  c_.resetFadeIsNotRuning = false;
  co_await WaitSeconds{0.1f};
  RideSwitch& rides = c_.rides();
  if (c_.reasonPoliceCaught) {
    // Both mode flags go down before the switches, because enablePlayer reads skateBoard to decide
    // whether the player hangs under the board or the board under the player.
    c_.ride = false;
    c_.skateBoard = false;
    rides.enableVehicle(false);
    rides.enablePlayer(true);
    rides.enableSkateBoard(false);
    rides.BikaAndPlayerAtPS();
  }
  // The board goes back to its starting place whether or not the police caught the player.
  c_.rbSkateboard->SetVelocity(Vector3::zero);
  c_.skateBoardTranfrom->SetPosition(c_.initPositionSkateBoard);
  c_.skateBoardTranfrom->SetLocalRotation(c_.initRotationSkateBoard);
  auto* control = c_.bike->GetComponent<BikeControl>();
  // After a catch the bike settles under physics at its new place until the fade ends.
  if (c_.reasonPoliceCaught) control->SetEnabled(true);
  co_await WaitSeconds{0.5f};
  for (float t = 1.0f; t >= 0; t -= Time::deltaTime()) {
    c_.fadeImage->SetColor(SceneToggle::Black(t));
    co_await NextFrame{};
  }
  // Until this is set, RestartMission starts no second Fade.
  c_.resetFadeIsNotRuning = true;
  if (c_.reasonPoliceCaught) control->SetEnabled(false);
}

void MissionPause::ShowStar(int wantedLevel) {
  // Keeps the index within 0 to 2: level 1 lights entry 0, level 3 entry 2. Lower stars are not
  // touched, so they stay lit until ResetStar.
  if (wantedLevel < 1 || wantedLevel > 3) return;
  c_.starIconList[static_cast<size_t>(wantedLevel - 1)]->SetEnabled(true);
}

void MissionPause::ResetStar() {
  c_.sounds().StopSound("chaseSound");
  for (const Ref<Image>& star : c_.starIconList) star->SetEnabled(false);
}

Routine MissionPause::StatusPrint(std::string str) {
  c_.missionStatus->SetText(str);
  co_await WaitSeconds{2.f};
  c_.missionStatus->SetText("");
}

Routine MissionPause::TraficCounterStatusPrint(int) {
  c_.isRoutineStatusPrintNotRuning = false;
  c_.gameStatus->SetText(kTrafficRuleMessage);
  co_await WaitSeconds{4.f};
  c_.gameStatus->SetText("");
  c_.isRoutineStatusPrintNotRuning = true;
}

}  // namespace hs::game
