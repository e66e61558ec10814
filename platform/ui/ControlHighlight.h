#pragma once
#include <string>

#include "platform/input/Input.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Registry.h"

namespace hs {

// Lights an on-screen control while the key, pad button or axis that does the same thing is
// in use, so a player on a keyboard or pad sees which control they are working. It shows the
// pressed look of the Selectable on its object; it reads input only and changes nothing else.
class ControlHighlight final : public Behaviour {
  HS_COMPONENT(ControlHighlight)

 public:
  static void Describe(TypeBuilder<ControlHighlight>& b);

  // What lights it; any of them that is set.
  std::string virtualButton;
  std::string button;
  KeyCode key = KeyCode::None;
  KeyCode otherKey = KeyCode::None;
  std::string axis;
  // The side of the axis that lights it: +1 or -1.
  float axisDirection = 1;

  // Whether any of its inputs is in use now.
  bool isLit() const;
  void Update() override;
  void OnDisable() override;
};

}  // namespace hs
