#pragma once
#include <vector>

#include "platform/math/Vector3.h"

namespace hs {

enum class NavMeshPathStatus {
  PathComplete,  // reaches the destination
  PathPartial,   // ends at the reachable point nearest the destination
  PathInvalid,   // no path
};

// A path over the navigation mesh as the corners of its straight line segments.
struct NavMeshPath {
  std::vector<Vector3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

  float Length() const;
};

}  // namespace hs
