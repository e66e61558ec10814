/*
 * Runs a single routine from Start: hold the overlay, hide the caption, lower the alpha by the
 * frame time, then switch the object off.
 */
#include "controller/LoadingController.h"

#include "platform/math/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hs::game {

void LoadingController::Start() {
  img = GetComponent<Image>();
  StartRoutine(Loading());
}

Routine LoadingController::Loading() {
  co_await WaitSeconds{kCoverSeconds};
  caption->gameObject()->SetActive(false);
  // Rounding halves to even keeps the overlay on (transparent) until a reaches -0.5.
  for (float a = 1.0f;; a -= Time::deltaTime()) {
    // Going from 1 to -0.5 takes about 1.5 s, the last half second of it with nothing left to see.
    if (Mathf::RoundToInt(a) < 0) break;
    img->SetColor(Color(0, 0, 0, a));
    co_await NextFrame{};
  }
  // Comes last because the routine runs on this same object.
  gameObject()->SetActive(false);
}

void LoadingController::Describe(TypeBuilder<LoadingController>& b) {
  b.Field("caption", &LoadingController::caption);
  b.Field("img", &LoadingController::img);
}

HS_REGISTER(LoadingController);

}  // namespace hs::game
