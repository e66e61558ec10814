/*
 * Turns the ticks of the traffic clock into lamp changes for one light head. A tick reaches
 * LightController, which compares the head's category with the clock's phase and starts a routine;
 * the routine switches lamps around a one-second wait and updates the category's red flag. The
 * flags and the lists of reported stop lines are shared across a category, so a routine here also
 * changes what the stop lines enforce.
 */
#include "traffic/IndividualLightController.h"

#include "platform/render/Light.h"
#include "traffic/TrafficController.h"

namespace hs::game {

namespace {
// Every lamp change waits this long, in scaled seconds.
constexpr float kLampStep = 1.f;
}  // namespace

void IndividualLightController::Awake() {
  TrafficController::OnTrafficCycleComplete.Subscribe(this, &IndividualLightController::OnTrafficCycleCompleted);
}

void IndividualLightController::Start() {
  SetLamp(redLight, lowLightIntensity);
  SetLamp(greenLight, lowLightIntensity);
  SetLamp(yellowLight, lowLightIntensity);
  LightTypeDefiner();
}

void IndividualLightController::LightTypeDefiner() {
  // Cleared first so that a repeated call after a tag change leaves at most one set.
  cat1Light = cat2Light = cat3Light = cat4Light = false;
  if (CompareTag("Cat1"))
    cat1Light = true;
  else if (CompareTag("Cat2"))
    cat2Light = true;
  else if (CompareTag("Cat3"))
    cat3Light = true;
  else if (CompareTag("Cat4"))
    cat4Light = true;
}

int IndividualLightController::category() const {
  if (cat1Light) return 1;
  if (cat2Light) return 2;
  if (cat3Light) return 3;
  if (cat4Light) return 4;
  return 0;
}

void IndividualLightController::OnTrafficCycleCompleted(Object*, const EventArgs&) { LightController(); }

void IndividualLightController::LightController() {
  const int k = category();
  if (k == 0) return;
  const bool active[] = {false, TrafficController::cat1, TrafficController::cat2, TrafficController::cat3,
                         TrafficController::cat4};
  const bool changed = TrafficController::timeCyle, first = TrafficController::firstCyle;
  // Example: when the phase changes and cat2 becomes active, a Cat2 head turns green, a Cat1 head
  // that was green goes through yellow, and a Cat3 head that was red stays red.
  if (active[k]) {
    if (changed || first) StartRoutine(RedToGreenLight());
    return;
  }
  if (changed) {
    StartRoutine(isYellowToRed ? GreenToRedLight() : RedToRedLight());
    return;
  }
  // Without a change, the first cycle only lights the red of heads that have not begun turning
  // green.
  if (first && !isYellowToRed) StartRoutine(RedToRedLight());
}

Routine IndividualLightController::RedToGreenLight() {
  // Set before the wait, so a phase change arriving during that second already treats the head as
  // green and sends it through yellow.
  isYellowToRed = true;
  co_await WaitSeconds{kLampStep};
  RedLightFalse();
  SetLamp(greenLight, highLightIntensity);
  // No wait separates this from clearing the red flag, so the category's lines can report afresh
  // in the next red phase.
  ColliderReset();
  SetLamp(redLight, lowLightIntensity);
}

Routine IndividualLightController::GreenToRedLight() {
  isYellowToRed = false;
  SetLamp(greenLight, lowLightIntensity);
  SetLamp(yellowLight, highLightIntensity);
  // The red flag is raised only after this wait, so a crossing on yellow is not reported.
  co_await WaitSeconds{kLampStep};
  SetLamp(yellowLight, lowLightIntensity);
  SetLamp(greenLight, lowLightIntensity);
  SetLamp(redLight, highLightIntensity);
  RedLightTure();
}

Routine IndividualLightController::RedToRedLight() {
  co_await WaitSeconds{kLampStep};
  RedLightTure();
  SetLamp(redLight, highLightIntensity);
}

void IndividualLightController::ColliderReset() {
  if (auto* list = TrafficController::CategoryList(category())) list->clear();
}

void IndividualLightController::RedLightFalse() {
  if (bool* flag = RedFlag(category())) *flag = false;
}

void IndividualLightController::RedLightTure() {
  if (bool* flag = RedFlag(category())) *flag = true;
}

// Returns the address of the static itself, so the lamp routines, the stop lines and the test
// fixture work on the same bool.
bool* IndividualLightController::RedFlag(int category) {
  switch (category) {
    case 1:
      return &cat1RedLightIsOn;
    case 2:
      return &cat2RedLightIsOn;
    case 3:
      return &cat3RedLightIsOn;
    case 4:
      return &cat4RedLightIsOn;
    default:
      return nullptr;
  }
}

void IndividualLightController::SetLamp(const Ref<Light>& lamp, float intensity) { lamp->SetIntensity(intensity); }

void IndividualLightController::Describe(TypeBuilder<IndividualLightController>& b) {
  using T = IndividualLightController;
  b.Field("redLight", &T::redLight);
  b.Field("greenLight", &T::greenLight);
  b.Field("yellowLight", &T::yellowLight);
  b.Field("highLightIntensity", &T::highLightIntensity);
  b.Field("lowLightIntensity", &T::lowLightIntensity);
  b.Field("cat1Light", &T::cat1Light);
  b.Field("cat2Light", &T::cat2Light);
  b.Field("cat3Light", &T::cat3Light);
  b.Field("cat4Light", &T::cat4Light);
  b.Field("isYellowToRed", &T::isYellowToRed);
  // Statics are passed by address, as there is one value for all heads.
  b.Field("cat1RedLightIsOn", &cat1RedLightIsOn);
  b.Field("cat2RedLightIsOn", &cat2RedLightIsOn);
  b.Field("cat3RedLightIsOn", &cat3RedLightIsOn);
  b.Field("cat4RedLightIsOn", &cat4RedLightIsOn);
  b.Op("LightTypeDefiner", &T::LightTypeDefiner);
  b.Op("LightController", &T::LightController);
  b.Op("ColliderReset", &T::ColliderReset);
  b.Op("RedLightFalse", &T::RedLightFalse);
  b.Op("RedLightTure", &T::RedLightTure);
}

HS_REGISTER(IndividualLightController);

}  // namespace hs::game
