#include "scenes/city/TurntableSpin.h"

#include "platform/math/Mathf.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"

namespace scenes {

void TurntableSpin::Update() {
  // Kept as an angle of its own: reading Euler angles back from a turn would wrap and flip.
  angle_ = hs::Mathf::Repeat(angle_ + degreesPerSecond * hs::Time::deltaTime(), 360);
  transform()->SetLocalEulerAngles({0, angle_, 0});
}

void TurntableSpin::Describe(hs::TypeBuilder<TurntableSpin>& b) {
  b.Field("degreesPerSecond", &TurntableSpin::degreesPerSecond);
}

HS_REGISTER(TurntableSpin);

}  // namespace scenes
