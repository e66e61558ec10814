/*
 * Registers the peer type and exposes its two fields by name.
 */
#include "scenes/runner/RunnerPeer.h"

namespace hs {

void RunnerPeer::Describe(TypeBuilder<RunnerPeer>& b) {
  b.Field("id", &RunnerPeer::id).Field("role", &RunnerPeer::role);
}

HS_REGISTER(RunnerPeer);

}  // namespace hs
