/*
 * Turns the speed of the root object's rigidbody into an animator parameter each frame, and fires
 * a trigger on the up arrow. Start has to find the Animator on this object before Update uses it.
 */
#include "rides/SkateBoardController.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Log.h"

namespace hs::game {

namespace {
// Speed in metres per second that reads as "Forward" 1.
constexpr float kSpeedScale = 10.f;
}  // namespace

void SkateBoardController::Start() { anim = GetComponent<Animator>(); }

void SkateBoardController::Update() {
  // The whole velocity counts, falling included, and nothing caps it: 25 metres per second gives
  // 2.5.
  forward = root->GetComponent<Rigidbody>()->velocity().magnitude() / kSpeedScale;
  Log::Error(std::to_string(forward));
  anim->SetFloat("Forward", forward);
  if (Input::GetKeyDown(KeyCode::UpArrow)) anim->SetTrigger("Run");
}

void SkateBoardController::Describe(TypeBuilder<SkateBoardController>& b) {
  using S = SkateBoardController;
  b.Field("root", &S::root);
  b.Field("anim", &S::anim);
  b.Field("forward", &S::forward);
}

HS_REGISTER(SkateBoardController);

}  // namespace hs::game
