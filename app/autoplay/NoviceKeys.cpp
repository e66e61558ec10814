#include "app/autoplay/NoviceKeys.h"

#include "platform/input/Input.h"

namespace autoplay {
namespace {

using hs::Input;
using hs::KeyCode;

float AxisOf(uint8_t keys, uint8_t minus, uint8_t plus) {
  return ((keys & plus) ? 1.f : 0.f) - ((keys & minus) ? 1.f : 0.f);
}

}  // namespace

void NoviceKeys::Decide(uint8_t keys, double now) {
  // Only changes matter: an unchanged decision would press nothing new.
  const uint8_t last = queue_.empty() ? held_ : queue_.back().keys;
  if (keys != last) queue_.push_back({now + kReaction, keys});
}

// One decision a frame, so that a key tapped for a frame is seen even when two fall due together.
void NoviceKeys::Apply(double now) {
  if (queue_.empty() || queue_.front().at > now) return;
  Press(queue_.front().keys);
  queue_.pop_front();
}

void NoviceKeys::Reset() {
  queue_.clear();
  Press(0);
}

void NoviceKeys::Press(uint8_t keys) {
  held_ = keys;
  Input::SetKey(KeyCode::UpArrow, keys & Up);
  Input::SetKey(KeyCode::DownArrow, keys & Down);
  Input::SetKey(KeyCode::LeftArrow, keys & Left);
  Input::SetKey(KeyCode::RightArrow, keys & Right);
  Input::SetKey(KeyCode::Space, keys & Space);
  Input::SetKey(KeyCode::F, keys & F);
  Input::SetKey(KeyCode::R, keys & R);
  Input::SetAxis("Vertical", AxisOf(keys, Down, Up));
  Input::SetAxis("Horizontal", AxisOf(keys, Left, Right));
  Input::SetButton("Jump", keys & Space);
  Input::SetVirtualButton("Ride", keys & F);
  Input::SetVirtualButton("ReSpwan", keys & ResetButton);
}

}  // namespace autoplay
