#pragma once
#include <memory>
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Camera;
class Light;
class Material;
}  // namespace hs

namespace hs::game {

// A simple day and night with its own clock: the sun light turns with the hour and fades in by
// day and out by night, the sky box switches between a day and a night material, the object
// follows a camera, and the hour is kept as a text.
class DayNightController : public Behaviour {
  HS_COMPONENT(DayNightController)

 public:
  float daySpeedMultiplier = 0.1f;  // hours of the clock per second
  Ref<Light> sunLight;
  bool controlIntensity = true;
  float startTime = 12;  // hours
  float currentTime = 0;
  std::string timeString = "00:00 AM";
  float xValueOfSun = 90;
  Ref<Camera> cameraToFollow;
  std::shared_ptr<Material> dayCloud;
  std::shared_ptr<Material> nightCloud;

  void Start() override;
  void Update() override;

  // The clock as "H : M AM" up to 12 hours and "H : M PM" above.
  static std::string TimeText(float hours);

  static void Describe(TypeBuilder<DayNightController>& b);

 private:
  void TurnSun(float dt);
  void FollowCamera();
  void ShowTime();
};

}  // namespace hs::game
