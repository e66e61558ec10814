/*
 * Keeps a crash message and a moving marker up from the crash event until the controller's ride
 * flag is set. The event handler switches both on and restarts the clock; Update then hides them
 * once the player rides, or advances the clock and moves the marker. The reset event leaves
 * isShown alone, so the marker keeps moving after the message has gone.
 */
#include "controller/CrashNotice.h"

#include <cmath>

#include "controller/ComponentsController.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Text.h"

namespace hs::game {

void CrashNotice::Start() {
  ComponentsController::OnPlayerCrashedEvent.Subscribe(this, &CrashNotice::OnPlayerCrashed);
  ComponentsController::OnResetEvent.Subscribe(this, &CrashNotice::OnCrashNoticeReseted);
  if (!componentsController) componentsController = GetComponent<ComponentsController>();
  Hide();
}

void CrashNotice::OnPlayerCrashed() {
  isShown = true;
  clock_ = 0;
  if (message) message->SetText(kMessage);
  if (messageTag) messageTag->SetActive(true);
  if (bikeMarker) bikeMarker->SetActive(true);
  // Placed at once, so the marker does not wait for the next Update at its old position.
  PlaceMarker();
}

void CrashNotice::Update() {
  if (!isShown) return;
  if (componentsController && componentsController->ride) {
    Hide();
    return;
  }
  clock_ += Time::deltaTime();
  PlaceMarker();
}

void CrashNotice::PlaceMarker() {
  if (!bikeMarker || !componentsController || !componentsController->bike) return;
  const Vector3 bike = componentsController->bike->transform()->position();
  // The sine takes radians: at 3 per second one bob lasts about 2.1 s and moves the marker between
  // 2.35 and 2.85 above the bike.
  const float bob = kBob * std::sin(clock_ * kBobRate);
  bikeMarker->transform()->SetPosition(bike + Vector3(0, kMarkerHeight + bob, 0));
  bikeMarker->transform()->SetEulerAngles({0, clock_ * 90.f, 0});
}

void CrashNotice::OnCrashNoticeReseted() {
  if (messageTag) messageTag->SetActive(false);
}

void CrashNotice::Hide() {
  isShown = false;
  if (messageTag) messageTag->SetActive(false);
  if (bikeMarker) bikeMarker->SetActive(false);
}

void CrashNotice::Describe(TypeBuilder<CrashNotice>& b) {
  using C = CrashNotice;
  b.Field("messageTag", &C::messageTag);
  b.Field("message", &C::message);
  b.Field("bikeMarker", &C::bikeMarker);
  b.Field("componentsController", &C::componentsController);
  b.Field("isShown", &C::isShown);
}

HS_REGISTER(CrashNotice);

}  // namespace hs::game
