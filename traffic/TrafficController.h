#pragma once
#include <vector>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Text;
}  // namespace hs

namespace hs::game {

// The shared clock of a city's junction lights: counts the seconds of the current phase, steps
// the phase through the four light categories and tells every light once a frame.
class TrafficController : public Behaviour {
  HS_COMPONENT(TrafficController)

 public:
  enum TrafficType { trafficType1 = 1, trafficType2 = 2, trafficType3 = 3, trafficType4 = 4 };

  // Seconds spent in the current phase.
  float secondsCount = 0;
  // The current phase, also the category whose lamps are green (1..4).
  int trafficFlag = 1;
  // Shows the phase timer.
  Ref<Text> time;

  // The active category: after each frame only the one numbered trafficFlag is true.
  static inline bool cat1 = false;
  static inline bool cat2 = false;
  static inline bool cat3 = false;
  static inline bool cat4 = false;
  // True only during the frame in which the phase changed.
  static inline bool timeCyle = false;
  // True from the controller's start until its first phase change.
  static inline bool firstCyle = false;
  // Per category, the stop lines that have already reported a red-light run during its current red.
  static inline std::vector<Ref<GameObject>> cat1Gobj;
  static inline std::vector<Ref<GameObject>> cat2Gobj;
  static inline std::vector<Ref<GameObject>> cat3Gobj;
  static inline std::vector<Ref<GameObject>> cat4Gobj;
  // Raised once a frame, after the phase state has been updated.
  static inline Event<void(Object* sender, const EventArgs& e)> OnTrafficCycleComplete;

  void Start() override;
  void Update() override;

  // The per-frame timer step.
  void TrafficCounter();
  // Sets the category flags and tells the lights.
  void TrafficSelector();

  // The list of category 1..4, or null for any other number.
  static std::vector<Ref<GameObject>>* CategoryList(int category);

  static void Describe(TypeBuilder<TrafficController>& b);
};

}  // namespace hs::game
