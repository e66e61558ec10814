#pragma once

namespace hs {

// Display choices for players who need them, read by whatever draws the affected parts.
// colourSymbols: signals that speak by colour alone (lights, bars, map markers) also show a
// shape or symbol. Off by default. Main thread only.
class Accessibility {
 public:
  Accessibility() = delete;
  static bool colourSymbols();
  static void SetColourSymbols(bool on);
};

}  // namespace hs
