#pragma once

namespace hs {

// The navigation meshes baked into the program at build time (tools/navbake): the built-in
// city's. Installed once at start, so that a first start loads the city as fast as a later one.
class BuiltInNavMeshes {
 public:
  static void Install();
};

}  // namespace hs
