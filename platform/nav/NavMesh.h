#pragma once
#include <cstddef>
#include <string>

#include "platform/math/Vector3.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavMeshPath.h"

namespace hs {

// The scene's navigation mesh and its queries. Areas 0..15 have names and costs; an area mask
// is a set of area bits. The mesh is built from the active NavMeshSource components when a
// scene has loaded (NavigationSystem), or at the first query when nothing has been built.
class NavMesh {
 public:
  static constexpr int AllAreas = -1;
  static constexpr int kAreaCount = 16;
  static constexpr int kWalkable = 0, kNotWalkable = 1, kJump = 2, kRoad = 3, kFootpath = 4, kPark = 5, kGrass = 6;

  // -1 for an unknown name. Names: "Walkable", "Not Walkable", "Jump", "Road", "Footpath",
  // "Park", "Grass".
  static int GetAreaFromName(const std::string& name);
  static std::string GetAreaName(int area);
  // Path cost per metre in the area (default 1), for every agent.
  static void SetAreaCost(int area, float cost);
  static float GetAreaCost(int area);

  static const NavMeshBuildSettings& buildSettings();
  static void SetBuildSettings(const NavMeshBuildSettings& settings);
  // Where built meshes are kept between runs (the game's data directory); a build whose
  // geometry and settings match a kept mesh loads it instead. Empty (the default): not kept.
  static void SetCacheDirectory(const std::string& directory);
  static const std::string& cacheDirectory();
  // A kept mesh's file contents built into the program (static storage): a build whose geometry
  // and settings match it loads it, before the cache directory is looked at.
  static void AddBuiltInMesh(const unsigned char* data, size_t size);
  static void ClearBuiltInMeshes();
  // Builds from every active source, replacing the previous mesh; agents are placed again and
  // keep their destinations. False (with a logged error) when nothing walkable came out.
  static bool Build();
  static void Clear();
  static bool isBuilt();

  // The nearest mesh point within maxDistance (vertical projection first).
  static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask);
  // A path between the mesh points nearest the two positions.
  static bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path);
};

}  // namespace hs
