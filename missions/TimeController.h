#pragma once
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Text;
}  // namespace hs

namespace hs::game {

class SkyController;

// The delivery countdown and the on-screen clock. Outside a delivery the clock shows the time of
// day; during one a "Time Left: " countdown replaces it, red and blinking in its last 30 seconds,
// and when the time runs out OnTimeLimitExceed fails the mission.
class TimeController : public Behaviour {
  HS_COMPONENT(TimeController)

 public:
  using TimeLimitExceedEvent = void(const std::string& reason, bool offRoadStatus, bool policeCaughtStatus,
                                    bool timiLimitStatus);
  // Raised when the running delivery's time has run out.
  static inline Event<TimeLimitExceedEvent> OnTimeLimitExceed;
  // Seconds left of the running delivery.
  static inline float timeLeft = 0.f;
  // The running delivery's time has already run out.
  static inline bool isTimeExcede = false;

  Ref<SkyController> skyController;
  Ref<Text> time;
  Ref<Text> countDown;
  Ref<GameObject> timeFrame;
  Ref<GameObject> countDownFrame;
  // False in a city without deliveries: the clock shows the time of day and never counts down,
  // whatever a delivery left in the shared mission state.
  bool hasDeliveries = true;

  void Awake() override;
  void Update() override;

  static void Describe(TypeBuilder<TimeController>& b);

 private:
  void CountDown();
  void ColourAndBlink();
  void ShowClock(bool shown);
  void ShowCountDown(bool shown);
};

}  // namespace hs::game
