#pragma once
#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Light;
}  // namespace hs

namespace hs::game {

// One junction light head. Its tag ("Cat1".."Cat4") puts it in a light category; on every tick of
// the traffic clock it decides whether to start turning green, yellow-then-red or red, and the
// lamp routines publish whether the category's red lamps are lit.
class IndividualLightController : public Behaviour {
  HS_COMPONENT(IndividualLightController)

 public:
  Ref<Light> redLight;
  Ref<Light> greenLight;
  Ref<Light> yellowLight;
  // Intensity of a lit lamp and of a dark one.
  float highLightIntensity = 250;
  float lowLightIntensity = 0;
  // The light's category; at most one is true.
  bool cat1Light = false;
  bool cat2Light = false;
  bool cat3Light = false;
  bool cat4Light = false;
  // Set when the light begins turning green, cleared when it begins turning yellow.
  bool isYellowToRed = false;

  // Whether each category's red lamps are lit; kept across scene loads.
  static inline bool cat1RedLightIsOn = false;
  static inline bool cat2RedLightIsOn = false;
  static inline bool cat3RedLightIsOn = false;
  static inline bool cat4RedLightIsOn = false;

  void Awake() override;
  void Start() override;

  void OnTrafficCycleCompleted(Object* sender, const EventArgs& e);
  // Classifies the light by its tag.
  void LightTypeDefiner();
  // Starts at most one lamp routine, from the clock's phase state.
  void LightController();
  Routine RedToGreenLight();
  Routine GreenToRedLight();
  Routine RedToRedLight();
  // Act on the light's own category; nothing on a light without one.
  void ColliderReset();
  void RedLightFalse();
  void RedLightTure();

  // The light's category 1..4, or 0 without one.
  int category() const;
  // The red flag of category 1..4, or null for any other number.
  static bool* RedFlag(int category);

  static void Describe(TypeBuilder<IndividualLightController>& b);

 private:
  void SetLamp(const Ref<Light>& lamp, float intensity);
};

}  // namespace hs::game
