#pragma once

#include <cstdint>

#include "platform/services/cloud/CloudTypes.h"

namespace hs {

class GameServices;

// Handed to a conflict callback: choosing one of the two offered versions' metadata keeps that
// version and lets the open go on to its completion. It may be called later than inside the
// callback, while the client lives; only the first choice counts.
class ConflictResolver {
 public:
  ConflictResolver(GameServices* services, std::uint64_t conflict) : services_(services), conflict_(conflict) {}

  void ChooseMetadata(const SavedGameMetadata& chosen) const;

 private:
  GameServices* services_;
  std::uint64_t conflict_;
};

}  // namespace hs
