#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "base/GameNamespace.h"

namespace hs::game {

class SkyController;

// The authored day: the sky controller's curves, gradients and settings written as text, one
// a line, and applied by field name.
//   curve NAME HOUR:VALUE ...        a curve over the 24 hours
//   gradient NAME HOUR:R,G,B[,A] ... a gradient, its keys written in hours (sampled at hour / 24)
//   value NAME VALUE                 any other field of the controller
// Blank lines and text after '#' are skipped.
class SkyDay {
 public:
  // The day compiled into the program (sky/day.txt).
  static std::string_view BuiltInText();
  // Applies every line it can; each faulty line gives one message "SOURCE:LINE: what".
  static std::vector<std::string> Apply(SkyController& sky, std::string_view text, const std::string& source);
};

}  // namespace hs::game
