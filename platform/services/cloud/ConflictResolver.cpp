/*
 * Passes the chosen metadata and the conflict's id on to the client.
 */
#include "platform/services/cloud/ConflictResolver.h"

#include "platform/services/cloud/GameServices.h"

namespace hs {

void ConflictResolver::ChooseMetadata(const SavedGameMetadata& chosen) const {
  services_->ResolveConflict(conflict_, chosen);
}

}  // namespace hs
