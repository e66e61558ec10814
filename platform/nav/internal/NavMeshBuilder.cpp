/*
 * Builds a Detour navigation mesh from the collected geometry, tile by tile. Build lays a grid
 * over the bounds and lets several threads run BuildTile, which voxelises the padded tile, clears
 * obstacles, erodes by the agent's radius, paints areas and turns the result into polygons and
 * Detour data. The threads share the geometry and grid read-only and write to separate result
 * slots. After they have been joined, the calling thread alone adds the tiles to the mesh.
 */
#include "platform/nav/internal/NavMeshBuilder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include <malloc.h>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "platform/runtime/Log.h"

namespace hs {
namespace {

// One deleter for the Recast types used here; the pointer's type picks the matching free function,
// so early returns release the intermediate results.
struct RecastDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, RecastDeleter>;

// A plain owning pointer: the buffer must end up either in the mesh or in dtFree. Null data stands
// for a tile that produced no mesh.
struct TileData {
  unsigned char* data = nullptr;
  int size = 0;
};

struct Grid {
  rcConfig config{};
  float originX = 0, originZ = 0, tileWorld = 0;
  int tilesX = 0, tilesZ = 0;
};

Grid MakeGrid(const NavGeometry& g, const NavMeshBuildSettings& s) {
  Grid grid;
  rcConfig& c = grid.config;
  c.cs = s.cellSize;
  c.ch = s.cellHeight;
  c.walkableSlopeAngle = s.maxSlope;
  // Height and radius round up and climb rounds down, so rounding to cells never makes the agent
  // smaller or more able. With 0.2 m cells a height of 2.1 m takes 11 cells, and a climb of 0.5 m
  // gives 2.
  c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
  c.walkableClimb = static_cast<int>(std::floor(s.agentClimb / c.ch));
  c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
  c.maxEdgeLen = static_cast<int>(12.f / c.cs);
  c.maxSimplificationError = 1.3f;
  c.minRegionArea = 8 * 8;
  c.mergeRegionArea = 20 * 20;
  c.maxVertsPerPoly = 6;
  c.tileSize = std::max(8, static_cast<int>(s.tileSize / c.cs));
  // Extra cells round the tile let erosion and region building see the neighbouring geometry. The
  // defaults give a border of 1 + 3 = 4 cells and a width of 160 + 8 = 168.
  c.borderSize = c.walkableRadius + 3;
  c.width = c.height = c.tileSize + 2 * c.borderSize;
  c.detailSampleDist = c.cs * 6;
  c.detailSampleMaxError = c.ch;
  // Recomputed from whole cells, because tileSize need not be a multiple of the cell: 64 m at 0.3
  // m cells gives 213 cells, or 63.9 m.
  grid.tileWorld = c.tileSize * c.cs;
  grid.originX = g.min.x;
  grid.originZ = g.min.z;
  // Rounded up to cover the far edge: 130 m over 64 m tiles needs 3. Geometry with no extent along
  // an axis still gets one tile.
  grid.tilesX = std::max(1, static_cast<int>(std::ceil((g.max.x - g.min.x) / grid.tileWorld)));
  grid.tilesZ = std::max(1, static_cast<int>(std::ceil((g.max.z - g.min.z) / grid.tileWorld)));
  return grid;
}

// The triangles of `part` whose boxes meet the tile's (border included), rasterised.
void Rasterize(rcContext& ctx, const NavGeometry::Triangles& part, const float* bmin, const float* bmax,
               rcHeightfield& hf, int mergeThreshold, std::vector<int>& tris, std::vector<unsigned char>& areas) {
  tris.clear();
  areas.clear();
  for (int t = 0; t < part.count(); ++t) {
    const float* b = &part.bounds[static_cast<size_t>(t) * 4];
    // Triangle boxes are stored as minX, minZ, maxX, maxZ, while the tile's bounds hold x, y, z;
    // hence index 1 is compared with index 2.
    if (b[0] > bmax[0] || b[2] < bmin[0] || b[1] > bmax[2] || b[3] < bmin[2]) continue;
    // The copied indices still refer to the full vertex array, which is why that array is passed
    // whole below.
    tris.insert(tris.end(), part.indices.begin() + t * 3, part.indices.begin() + t * 3 + 3);
    areas.push_back(part.areas[static_cast<size_t>(t)]);
  }
  if (areas.empty()) return;
  rcRasterizeTriangles(&ctx, part.vertices.data(), static_cast<int>(part.vertices.size() / 3), tris.data(),
                       areas.data(), static_cast<int>(areas.size()), hf, mergeThreshold);
}

bool Overlaps(const NavGeometry::Volume& v, const float* bmin, const float* bmax) {
  return v.minX <= bmax[0] && v.maxX >= bmin[0] && v.minZ <= bmax[2] && v.maxZ >= bmin[2];
}

// Paints `area` on the walkable spans whose floor lies in the volume (widened by `below` and
// `above`), in the order given.
void MarkVolumes(rcContext& ctx, const std::vector<NavGeometry::Volume>& volumes, const rcConfig& c, float below,
                 float above, bool clear, rcCompactHeightfield& chf) {
  for (const NavGeometry::Volume& v : volumes) {
    if (!Overlaps(v, c.bmin, c.bmax)) continue;
    rcMarkConvexPolyArea(&ctx, v.hull.data(), static_cast<int>(v.hull.size() / 3), v.minY - below, v.maxY + above,
                         clear ? RC_NULL_AREA : v.area, chf);
  }
}

// Recast areas are ours plus one (0 is Recast's "not walkable"); Detour gets ours back.
void AssignAreasAndFlags(rcPolyMesh& mesh) {
  for (int i = 0; i < mesh.npolys; ++i) {
    const int area = std::max(0, mesh.areas[i] - 1);
    mesh.areas[i] = static_cast<unsigned char>(area);
    // One bit per area lets queries filter by mask: Recast area 4 becomes area 3 with flag 8. Area
    // 15 is the highest whose bit fits the 16-bit flags.
    mesh.flags[i] = static_cast<unsigned short>(1u << area);
  }
}

// The tile's walkable spans, with obstacles cleared, agents kept off edges and areas painted.
RcPtr<rcCompactHeightfield> Voxelize(rcContext& ctx, const NavGeometry& g, const rcConfig& c) {
  RcPtr<rcHeightfield> hf(rcAllocHeightfield());
  if (!hf || !rcCreateHeightfield(&ctx, *hf, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return nullptr;
  std::vector<int> tris;
  std::vector<unsigned char> areas;
  Rasterize(ctx, g.walkable, c.bmin, c.bmax, *hf, c.walkableClimb, tris, areas);
  // Obstacle triangles carry area 0, but their spans still count as solid for the headroom and
  // ledge filters below.
  Rasterize(ctx, g.obstacles, c.bmin, c.bmax, *hf, c.walkableClimb, tris, areas);
  // Must run before the ledge filter, because it can make spans walkable again that the ledge
  // filter has to judge.
  rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *hf);
  rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *hf);
  rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *hf);
  RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *hf, *chf)) return nullptr;
  const float climb = c.walkableClimb * c.ch;
  // Obstacles first, so that the erosion keeps agents clear of them too.
  MarkVolumes(ctx, g.obstacleVolumes, c, climb, c.ch, true, *chf);
  if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *chf)) return nullptr;
  // Painted after erosion; Recast leaves unwalkable spans alone here, so an area cannot bring back
  // cleared or eroded ground. The widening gives flat sources some thickness: ground at height 0
  // covers -0.2 to 0.4 with the default settings.
  MarkVolumes(ctx, g.areaVolumes, c, c.ch, climb, false, *chf);
  return chf;
}

TileData MakeTileData(const rcPolyMesh& pmesh, const rcPolyMeshDetail& dmesh, const rcConfig& c, int tx, int tz) {
  dtNavMeshCreateParams p{};
  p.verts = pmesh.verts;
  p.vertCount = pmesh.nverts;
  p.polys = pmesh.polys;
  p.polyAreas = pmesh.areas;
  p.polyFlags = pmesh.flags;
  p.polyCount = pmesh.npolys;
  p.nvp = pmesh.nvp;
  p.detailMeshes = dmesh.meshes;
  p.detailVerts = dmesh.verts;
  p.detailVertsCount = dmesh.nverts;
  p.detailTris = dmesh.tris;
  p.detailTriCount = dmesh.ntris;
  // Detour wants metres, so the sizes already rounded to cells are converted back and agree with
  // what was voxelised.
  p.walkableHeight = c.walkableHeight * c.ch;
  p.walkableRadius = c.walkableRadius * c.cs;
  p.walkableClimb = c.walkableClimb * c.ch;
  p.tileX = tx;
  p.tileY = tz;
  p.tileLayer = 0;
  // Recast has taken the border off the polygon mesh's bounds, so neighbouring tiles meet edge to
  // edge. The padded bounds in `c` would make them overlap.
  rcVcopy(p.bmin, pmesh.bmin);
  rcVcopy(p.bmax, pmesh.bmax);
  p.cs = c.cs;
  p.ch = c.ch;
  p.buildBvTree = true;
  TileData tile;
  if (!dtCreateNavMeshData(&p, &tile.data, &tile.size)) return {};
  return tile;
}

TileData BuildTile(const NavGeometry& g, const Grid& grid, int tx, int tz) {
  // A copy per tile, since the bounds differ and other threads read the shared grid.
  rcConfig c = grid.config;
  // With the default sizes and an origin of 0, tile 1 spans 64 to 128 m and is voxelised from 62.4
  // to 129.6 m, which is exactly 168 cells.
  const float pad = c.borderSize * c.cs;
  c.bmin[0] = grid.originX + tx * grid.tileWorld - pad;
  // A metre of slack below and above keeps flat geometry from giving a tile without height.
  c.bmin[1] = g.min.y - 1.f;
  c.bmin[2] = grid.originZ + tz * grid.tileWorld - pad;
  c.bmax[0] = grid.originX + (tx + 1) * grid.tileWorld + pad;
  c.bmax[1] = g.max.y + 1.f;
  c.bmax[2] = grid.originZ + (tz + 1) * grid.tileWorld + pad;
  rcContext ctx(false);
  RcPtr<rcCompactHeightfield> chf = Voxelize(ctx, g, c);
  if (!chf || !rcBuildDistanceField(&ctx, *chf)) return {};
  if (!rcBuildRegions(&ctx, *chf, c.borderSize, c.minRegionArea, c.mergeRegionArea)) return {};
  RcPtr<rcContourSet> cset(rcAllocContourSet());
  // A tile without contours is an ordinary result, for instance over a gap between sources, and
  // comes back empty without a log entry.
  if (!cset || !rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *cset) || cset->nconts == 0)
    return {};
  RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, c.maxVertsPerPoly, *pmesh) || pmesh->npolys == 0) return {};
  RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, c.detailSampleDist, c.detailSampleMaxError, *dmesh))
    return {};
  // Has to precede MakeTileData, which hands the mesh's areas and flags to Detour.
  AssignAreasAndFlags(*pmesh);
  return MakeTileData(*pmesh, *dmesh, c, tx, tz);
}

int NextPow2(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

// Rounds up: 5 gives 3. For the powers of two that Build passes in, the result is exact.
int Log2(int v) {
  int r = 0;
  while ((1 << r) < v) ++r;
  return r;
}

}  // namespace

// Returns null when there is no geometry, too many tiles, a failed setup or no usable tile. The
// first case is not logged; the other three are.
NavMeshPtr NavMeshBuilder::Build(const NavGeometry& g, const NavMeshBuildSettings& s) {
  if (g.empty()) return nullptr;
  const Grid grid = MakeGrid(g, s);
  const int tileCount = grid.tilesX * grid.tilesZ;
  const int tileBits = Log2(NextPow2(tileCount));
  // Detour's 32-bit polygon references share 22 bits between tile and polygon indices.
  if (tileBits > 14) {
    Log::Error("NavMesh: " + std::to_string(tileCount) + " tiles are too many; use a larger tileSize");
    return nullptr;
  }
  dtNavMeshParams params{};
  params.orig[0] = grid.originX;
  params.orig[1] = g.min.y;
  params.orig[2] = grid.originZ;
  params.tileWidth = params.tileHeight = grid.tileWorld;
  // More tiles leave fewer polygons for each: 100 tiles round up to 128, which takes 7 bits and
  // leaves 15, or 32768 polygons per tile.
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << (22 - tileBits);
  NavMeshPtr mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(&params))) {
    Log::Error("NavMesh: Detour could not set up a mesh of " + std::to_string(tileCount) + " tiles");
    return nullptr;
  }

  // Sized before the threads start, so the slots never move while they are being written.
  std::vector<TileData> tiles(static_cast<size_t>(tileCount));
  std::atomic<int> next{0};
  auto work = [&] {
    // The atomic counter hands out an index once, so no two threads build the same tile. With
    // three tiles along x, index 7 is column 1, row 2.
    for (int i = next++; i < tileCount; i = next++)
      tiles[static_cast<size_t>(i)] = BuildTile(g, grid, i % grid.tilesX, i / grid.tilesX);
  };
  const int hardware = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int threads = std::clamp(s.threads > 0 ? s.threads : hardware, 1, tileCount);
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread works too: eight threads mean seven new ones.
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  // The results may be read only after this; the threads also hold references to locals of this
  // function.
  for (std::thread& t : pool) t.join();
  // The builders' scratch memory is free now, but the C library keeps it in each thread's own
  // heap; hand it back, or a city build leaves the game tens of megabytes larger for good.
  malloc_trim(0);

  int added = 0;
  for (TileData& t : tiles) {
    if (!t.data) continue;
    // DT_TILE_FREE_DATA passes the buffer to the mesh on success. On failure it still belongs to
    // this function and is freed here, and the build goes on without that tile.
    if (dtStatusFailed(mesh->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(t.data);
      continue;
    }
    ++added;
  }
  if (added == 0) {
    Log::Error("NavMesh: the scene's sources gave no walkable surface");
    return nullptr;
  }
  return mesh;
}

}  // namespace hs
