#pragma once
#include "base/GameNamespace.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// One cross-section of a tyre mark strip, in world space.
struct markSection {
  static constexpr const char* kRecordName = "markSection";
  Vector3 pos;
  Vector3 normal;
  Vector4 tangent;
  // Left and right edge points.
  Vector3 posl;
  Vector3 posr;
  float intensity = 0;
  // The section this one continues, -1 for none.
  int lastIndex = 0;

  static void Describe(TypeBuilder<markSection>& b) {
    b.Field("pos", &markSection::pos);
    b.Field("normal", &markSection::normal);
    b.Field("posl", &markSection::posl);
    b.Field("posr", &markSection::posr);
    b.Field("intensity", &markSection::intensity);
    b.Field("lastIndex", &markSection::lastIndex);
  }
};

}  // namespace hs::game
