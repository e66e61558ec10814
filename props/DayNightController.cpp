/*
 * Advances a 24-hour clock every frame and derives the sun's angle and brightness, the sky box and
 * the clock text from it. Update moves and wraps the clock first, so the later steps of a frame
 * work from the same hour, below 24. The sky box is a shared render setting.
 */
#include "props/DayNightController.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace hs::game {
namespace {

constexpr float kHoursPerDay = 24;
constexpr float kDayFrom = 5.5f, kDayTo = 18;    // the light fades in between these hours
constexpr float kDaySkyFrom = 6.2f, kNoon = 12;  // day sky in (6.2, 12]
constexpr float kNightSkyFrom = 18.2f;           // night sky above 18.2
constexpr float kDegreesPerHour = 15, kSunOffset = 90;
// Intensity change per clock hour. At a daySpeedMultiplier of 0.1 this comes to 1 per second, so a
// full fade takes one second.
constexpr float kIntensityRate = 10;

}  // namespace

void DayNightController::Start() { currentTime = startTime; }

void DayNightController::Update() {
  const float dt = Time::deltaTime();
  currentTime += dt * daySpeedMultiplier;
  // The remainder keeps the overshoot: 24.3 becomes 0.3, and even a step longer than a day lands
  // below 24.
  if (currentTime >= kHoursPerDay) currentTime = std::fmod(currentTime, kHoursPerDay);
  if (sunLight) TurnSun(dt);
  FollowCamera();
  ShowTime();
}

void DayNightController::TurnSun(float dt) {
  // Hour 0 gives -90 and hour 12 gives -(12 * 15 + 90) = -270, half a turn further.
  xValueOfSun = -(currentTime * kDegreesPerHour + kSunOffset);
  Transform* light = sunLight->transform();
  light->SetEulerAngles(light->right() * xValueOfSun);
  if (!controlIntensity) return;
  const float goal = currentTime > kDayFrom && currentTime < kDayTo ? 1.f : 0.f;
  sunLight->SetIntensity(Mathf::MoveTowards(sunLight->intensity(), goal, dt * daySpeedMultiplier * kIntensityRate));
}

// Without a camera this frame takes the main one; the object follows it from the next frame on.
void DayNightController::FollowCamera() {
  if (!cameraToFollow) {
    cameraToFollow = Camera::main();
    return;
  }
  transform()->SetPosition(cameraToFollow->transform()->position());
}

void DayNightController::ShowTime() {
  // Between the two ranges the sky box is left as it was: a clock started at 13 keeps the scene's
  // own sky until it passes 18.2, and the night sky then lasts through midnight until 6.2.
  if (currentTime > kDaySkyFrom && currentTime <= kNoon && dayCloud) RenderSettings::skybox = dayCloud;
  if (currentTime > kNightSkyFrom && nightCloud) RenderSettings::skybox = nightCloud;
  timeString = TimeText(currentTime);
}

std::string DayNightController::TimeText(float hours) {
  const float whole = std::floor(hours);
  const long minutes = std::lround((hours - whole) * 60);
  // Hours stay on the 24-hour scale and minutes are not padded: 13.5 gives "13 : 30 PM" and 9.25
  // gives "9 : 15 AM".
  return std::to_string(static_cast<int>(whole)) + " : " + std::to_string(minutes) + (hours > kNoon ? " PM" : " AM");
}

void DayNightController::Describe(TypeBuilder<DayNightController>& b) {
  using T = DayNightController;
  b.Field("daySpeedMultiplier", &T::daySpeedMultiplier);
  b.Field("sunLight", &T::sunLight);
  b.Field("controlIntensity", &T::controlIntensity);
  b.Field("startTime", &T::startTime);
  b.Field("currentTime", &T::currentTime);
  b.Field("timeString", &T::timeString);
  b.Field("xValueOfSun", &T::xValueOfSun);
  b.Field("cameraToFollow", &T::cameraToFollow);
  b.Field("dayCloud", &T::dayCloud);
  b.Field("nightCloud", &T::nightCloud);
}

HS_REGISTER(DayNightController);

}  // namespace hs::game
