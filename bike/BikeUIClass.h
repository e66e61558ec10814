/*
 * Gathers references to two images and two texts into one plain record and hands them to the type
 * builder under string names. Each string repeats its member's exact spelling, including the
 * capital G of GearText.
 */
#pragma once
#include "base/GameNamespace.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hs::game {

// The bike's dashboard: rev needle, nitro bar, speed and gear.
struct BikeUIClass {
  static constexpr const char* kRecordName = "BikeUIClass";
  Ref<Image> tachometerNeedle;
  Ref<Image> barShiftGUI;
  Ref<Text> speedText;
  Ref<Text> GearText;

  static void Describe(TypeBuilder<BikeUIClass>& b) {
    b.Field("tachometerNeedle", &BikeUIClass::tachometerNeedle);
    b.Field("barShiftGUI", &BikeUIClass::barShiftGUI);
    b.Field("speedText", &BikeUIClass::speedText);
    b.Field("GearText", &BikeUIClass::GearText);
  }
};

}  // namespace hs::game
