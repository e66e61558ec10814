#pragma once
// Private to hs_nav.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/internal/NavGeometry.h"
#include "platform/nav/internal/NavMeshBuilder.h"

namespace hs {

// Built navigation meshes kept in files, so that a scene whose geometry and build settings have
// not changed loads its mesh instead of building it again. A file is named after its key and
// carries the key and a checksum of its contents: a file that is damaged or belongs to other
// geometry is reported in one log line and left to be replaced.
class NavMeshCache {
 public:
  // A hash of everything the mesh is made from (the tile builders' count excepted).
  static uint64_t KeyOf(const NavGeometry& geometry, const NavMeshBuildSettings& settings);
  static std::string PathFor(const std::string& directory, uint64_t key);
  // The stored mesh, or null when there is none or it cannot be used.
  static NavMeshPtr Load(const std::string& directory, uint64_t key);
  // Writes the mesh through a temporary file and a rename; a failure is logged, never fatal.
  static bool Save(const std::string& directory, uint64_t key, const dtNavMesh& mesh);

  // A cache file's contents held in memory (a mesh built into the program): null, silently,
  // when they are for another key; null with one log line naming `origin` when damaged.
  static NavMeshPtr FromBytes(const unsigned char* data, size_t size, uint64_t key, const std::string& origin);
  // The key a cache file's contents were made for; false when they are no such file.
  static bool KeyIn(const unsigned char* data, size_t size, uint64_t& key);
  // The contents of the cache file for `mesh`.
  static std::vector<char> Serialize(uint64_t key, const dtNavMesh& mesh);
};

}  // namespace hs
