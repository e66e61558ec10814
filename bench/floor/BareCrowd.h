#pragma once
#include <memory>
#include <vector>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "platform/nav/internal/NavMeshBuilder.h"

namespace hs {
class NavMeshAgent;
}

namespace hs::bench {

// The city's agents in a bare Detour crowd on the navigation mesh the program has built in: the
// same radius, height, speed, acceleration, avoidance and destination as each game agent. An
// agent that arrives turns back to where it started, so the crowd keeps walking.
class BareCrowd {
 public:
  BareCrowd(const std::vector<NavMeshAgent*>& agents, const unsigned char* mesh, size_t meshSize);
  ~BareCrowd();

  bool ready() const { return crowd_ != nullptr; }
  void Frame(float dt);
  int agentCount() const { return static_cast<int>(legs_.size()); }
  // Where the agent of index `i` in `agents` stands (a crowd index per game agent; -1: unplaced).
  const float* position(int i) const;

 private:
  struct Leg {
    int index;  // in the crowd
    dtPolyRef from, to;
    float fromPoint[3], toPoint[3];
  };
  bool Nearest(const float* point, dtPolyRef& ref, float* nearest) const;

  NavMeshPtr mesh_;
  dtNavMeshQuery* query_ = nullptr;
  dtCrowd* crowd_ = nullptr;
  dtQueryFilter filter_;
  std::vector<Leg> legs_;
  std::vector<int> crowdIndexOf_;
};

}  // namespace hs::bench
