#pragma once
// Private to hs_nav: Recast and Detour behind one call.
#include <memory>

#include <DetourNavMesh.h>

#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/internal/NavGeometry.h"

namespace hs {

struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// Builds a tiled Detour mesh from the geometry, tiles in parallel. A polygon's area is its
// Recast area minus one, and its flags carry the bit of that area (flags default to 0, and a
// query filter passes nothing then).
class NavMeshBuilder {
 public:
  // Null, with a logged error, when the geometry is empty or Recast/Detour fail.
  static NavMeshPtr Build(const NavGeometry& geometry, const NavMeshBuildSettings& settings);
};

}  // namespace hs
