#pragma once
#include "base/GameNamespace.h"
#include "platform/math/Color.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace hs::game {

// The few scene switches the game controller and its helpers use everywhere.
class SceneToggle {
 public:
  static void Show(const Ref<GameObject>& object, bool shown) { object->SetActive(shown); }
  static bool IsActive(const Ref<GameObject>& object) { return object->activeInHierarchy(); }
  // The colour of the black overlays at a given opacity.
  static Color Black(float alpha) { return Color(0, 0, 0, alpha); }
};

}  // namespace hs::game
