#pragma once
#include <map>
#include <string>

#include "app/desktop/InputMap.h"

namespace hs {

// Counts the physical controls holding each game input, so a key and a gamepad button bound to
// the same input do not release each other, and sums their axis directions. Inputs are only
// written on a change, which leaves the on-screen controls free to drive the same names.
class ControlHolds {
 public:
  void Press(const ControlBinding& binding);
  void Release(const ControlBinding& binding);
  // The summed direction of the held controls bound to `axis`.
  float AxisValue(const std::string& axis) const;
  const std::map<std::string, float>& axes() const { return axes_; }

 private:
  void Hold(const std::string& target, int delta, const ControlBinding& binding);

  std::map<std::string, int> holders_;
  std::map<std::string, float> axes_;
};

}  // namespace hs
