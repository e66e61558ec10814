/*
 * Chooses a set of animator bools each frame from the keys, the body's velocity and two remembered
 * flags. The up arrow sets both flags; until then the idle set is applied. The later branches are
 * tried in order and return early, so Space while moving wins over the crouched run.
 */
#include "rides/SkateBoardAnimationControl.h"

#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"

namespace hs::game {

void SkateBoardAnimationControl::SetStates(std::initializer_list<const char*> on,
                                           std::initializer_list<const char*> off) {
  for (const char* state : on) animator->SetBool(state, true);
  for (const char* state : off) animator->SetBool(state, false);
}

void SkateBoardAnimationControl::Update() {
  const bool up = Input::GetKey(KeyCode::UpArrow);
  if (up) {
    isRunning = true;
    onSkateBoard = true;
    SetStates({"Start", "StartRunning"}, {"CrouchRun", "StandRun", "Break", "Idle"});
  }
  if (!onSkateBoard) {
    SetStates({"Idle"}, {"Start", "StartRun", "CrouchRun", "StandRun", "Break"});
    return;
  }
  const bool moving = rb->velocity() != Vector3::zero;
  if (Input::GetKey(KeyCode::Space) && moving && isRunning) {
    SetStates({"StandRun"}, {"Start", "StartRun", "CrouchRun", "Break", "Idle"});
    return;
  }
  if (moving && !up && isRunning) {
    SetStates({"StartRun", "CrouchRun"}, {"Start", "StandRun", "Break", "Idle"});
    return;
  }
  if (!moving && isRunning && !up) {
    isRunning = false;
    // Break and Idle are on together for this frame alone, unless up is pressed next: the cleared
    // onSkateBoard sends the next Update to the idle branch, which turns Break off.
    SetStates({"Break", "Idle"}, {"Start", "StartRun", "CrouchRun", "StandRun"});
    onSkateBoard = false;
  }
}

void SkateBoardAnimationControl::Describe(TypeBuilder<SkateBoardAnimationControl>& b) {
  using S = SkateBoardAnimationControl;
  b.Field("animator", &S::animator);
  b.Field("rb", &S::rb);
  b.Field("isRunning", &S::isRunning);
  b.Field("onSkateBoard", &S::onSkateBoard);
}

HS_REGISTER(SkateBoardAnimationControl);

}  // namespace hs::game
