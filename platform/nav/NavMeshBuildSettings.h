#pragma once

namespace hs {

// How the navigation mesh is built from the scene's geometry. Distances are in metres.
struct NavMeshBuildSettings {
  float cellSize = 0.4f;     // horizontal resolution
  float cellHeight = 0.2f;   // vertical resolution
  float agentRadius = 0.4f;  // walls and edges are kept this far away
  float agentHeight = 2.0f;  // the headroom a walkable surface needs
  float agentClimb = 0.4f;   // steps (kerbs) that can be walked up
  float maxSlope = 45.f;     // degrees
  float tileSize = 64.f;     // the mesh is built in square tiles of this size
  int threads = 0;           // tile builders; 0: one per hardware thread
};

}  // namespace hs
