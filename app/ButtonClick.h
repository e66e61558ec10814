#pragma once
#include <string>

namespace hs {

class Object;

// `click TARGET`: fires the on-screen button on the target as a tap on it would.
class ButtonClick {
 public:
  // Runs the button's click listeners. Returns why the click was ignored (inactive, disabled,
  // not interactable), or empty when it fired. Throws when the target has no button.
  static std::string Click(Object* target);
};

}  // namespace hs
