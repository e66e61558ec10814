#pragma once
// Private to hs_nav: the Detour mesh, its query object and the crowd behind the nav components.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/internal/NavMeshBuilder.h"

namespace hs {

class NavMeshAgent;
class NavMeshSource;

struct QueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdDeleter {
  void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

class NavWorld {
 public:
  static constexpr int kMaxPath = 256;  // polygons; the crowd's corridors hold this many
  static constexpr int kQueryNodes = 8192;

  static NavWorld& Get();

  void AddSource(NavMeshSource* source);
  void RemoveSource(NavMeshSource* source);
  bool Build();
  void Clear();
  // Builds once when sources are waiting and no build was tried since; true when a mesh exists.
  bool Ready();
  bool built() const { return mesh_ != nullptr; }

  void AddAgent(NavMeshAgent* agent);
  void RemoveAgent(NavMeshAgent* agent);
  void Update(float dt);

  dtNavMeshQuery* query() const { return query_.get(); }
  dtCrowd* crowd() const { return crowd_.get(); }
  // A filter passing the areas of the mask, with the current area costs.
  dtQueryFilter MakeFilter(int areaMask) const;
  // The crowd filter slot for a mask (the crowd has 16; when they run out, all areas).
  int CrowdFilter(int areaMask);
  // Room for one more agent; the crowd is rebuilt larger when full.
  bool MakeRoom();

  float areaCost(int area) const { return costs_[static_cast<size_t>(area)]; }
  void SetAreaCost(int area, float cost);
  NavMeshBuildSettings settings;
  std::string cacheDirectory;  // where built meshes are kept; empty: nowhere
  // Cache files built into the program, tried before the cache directory.
  struct BuiltInMesh {
    const unsigned char* data;
    size_t size;
  };
  std::vector<BuiltInMesh> builtInMeshes;

 private:
  NavMeshPtr MakeMesh(const NavGeometry& geometry) const;
  NavMeshPtr BuiltIn(uint64_t key) const;
  NavWorld();
  void ResetCrowd(int capacity);
  void SetUpAvoidance();
  void ApplyCosts(dtQueryFilter& filter) const;

  std::vector<NavMeshSource*> sources_;
  bool sourcesPending_ = false;
  NavMeshPtr mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
  int crowdCapacity_ = 256;
  std::vector<int> crowdMasks_;
  std::vector<NavMeshAgent*> agents_;
  std::array<float, 16> costs_;
};

}  // namespace hs
