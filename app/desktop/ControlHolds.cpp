/*
 * Turns presses and releases of bindings into input writes by counting holders per input. Press
 * and Release walk the same parts of a binding with +1 and -1, and Hold writes only when a count
 * leaves or reaches zero. Axis directions are summed separately.
 */
#include "app/desktop/ControlHolds.h"

#include <algorithm>

namespace hs {
namespace {

enum class Target { Key, Button, Virtual };

void Write(Target target, const ControlBinding& b, bool down) {
  if (target == Target::Key) Input::SetKey(b.key, down);
  if (target == Target::Button) Input::SetButton(b.button, down);
  if (target == Target::Virtual) Input::SetVirtualButton(b.virtualButton, down);
}

}  // namespace

void ControlHolds::Hold(const std::string& name, int delta, const ControlBinding& b) {
  // The prefix letter also keeps a button and a virtual button of the same name in separate
  // counts.
  const Target target = name[0] == 'k' ? Target::Key : name[0] == 'b' ? Target::Button : Target::Virtual;
  int& count = holders_[name];
  const int before = count;
  count = std::max(0, count + delta);
  // With two controls on one key, 0 to 1 writes down, 1 to 2 and back write nothing, 1 to 0 writes
  // up.
  if ((before == 0) != (count == 0)) Write(target, b, count > 0);
}

void ControlHolds::Press(const ControlBinding& b) {
  if (b.key != KeyCode::None) Hold("k" + std::to_string(static_cast<int>(b.key)), 1, b);
  if (b.button) Hold(std::string("b") + b.button, 1, b);
  if (b.virtualButton) Hold(std::string("v") + b.virtualButton, 1, b);
  if (b.axis) axes_[b.axis] += b.axisDirection;
}

void ControlHolds::Release(const ControlBinding& b) {
  if (b.key != KeyCode::None) Hold("k" + std::to_string(static_cast<int>(b.key)), -1, b);
  if (b.button) Hold(std::string("b") + b.button, -1, b);
  if (b.virtualButton) Hold(std::string("v") + b.virtualButton, -1, b);
  if (b.axis) axes_[b.axis] -= b.axisDirection;
}

float ControlHolds::AxisValue(const std::string& axis) const {
  const auto it = axes_.find(axis);
  return it == axes_.end() ? 0.f : it->second;
}

}  // namespace hs
