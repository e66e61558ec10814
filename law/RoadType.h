#pragma once

#include "base/GameNamespace.h"

namespace hs::game {

// The road categories, by the ground layer their surfaces lie on.
enum RoadType {
  cat1Road = 11,
  cat2Road = 12,
  cat3Road = 13,
  cat4Road = 14,
  cat5Road = 15,
  cat6Road = 16,
};

}  // namespace hs::game
