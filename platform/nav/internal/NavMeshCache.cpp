#include "platform/nav/internal/NavMeshCache.h"

#include <signal.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include <DetourAlloc.h>

#include "platform/runtime/Fnv1a.h"
#include "platform/runtime/Log.h"

namespace hs {
namespace {

constexpr char kMagic[8] = {'H', 'S', 'N', 'A', 'V', 'M', 'S', 'H'};
// Goes into the key and the header alike. Raise it when the layout of Header or of the tile
// records changes: old files are then neither looked up nor accepted.
constexpr uint32_t kFormat = 1;

// Fixed-size start of a cache file; the tiles follow, each as its size and its bytes.
struct Header {
  char magic[8];
  uint32_t format;
  uint32_t tileCount;
  uint64_t key;
  uint64_t checksum;  // of the whole file, this field read as zero
  dtNavMeshParams params;
};

// Adds a vector with its length, so that two vectors cannot run into each other.
template <class T>
void AddVector(Fnv1a& h, const std::vector<T>& v) {
  const uint64_t n = v.size();
  h.AddValue(n);
  h.Add(v.data(), v.size() * sizeof(T));
}

void AddTriangles(Fnv1a& h, const NavGeometry::Triangles& t) {
  AddVector(h, t.vertices);
  AddVector(h, t.indices);
  AddVector(h, t.areas);
}

void AddVolumes(Fnv1a& h, const std::vector<NavGeometry::Volume>& volumes) {
  h.AddValue(static_cast<uint64_t>(volumes.size()));
  for (const NavGeometry::Volume& v : volumes) {
    AddVector(h, v.hull);
    h.AddValue(v.minY);
    h.AddValue(v.maxY);
    h.AddValue(v.area);
  }
}

void Reject(const std::string& path, const std::string& why) {
  Log::Warning("NavMesh: cache " + path + " " + why + "; building the mesh again");
}

// A cache file far larger than any city's mesh is not ours; it is refused before it is read.
constexpr std::uintmax_t kMaxFileSize = 64u << 20;
// Bounds on what a mesh asks Detour to allocate, far above the largest city.
constexpr int kMaxTiles = 1 << 16;
constexpr int kMaxPolysPerTile = 1 << 22;

template <class T>
bool ReadAt(const unsigned char* bytes, size_t size, size_t& at, T& out) {
  if (size - at < sizeof(T)) return false;
  std::memcpy(&out, bytes + at, sizeof(T));
  at += sizeof(T);
  return true;
}

// The checksum of a file made of header and body, its own field read as zero.
uint64_t FileChecksum(Header header, const void* body, size_t size) {
  header.checksum = 0;
  Fnv1a sum;
  sum.AddValue(header);
  sum.Add(body, size);
  return sum.value();
}

bool Finite(const float* v, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}

bool SaneParams(const dtNavMeshParams& p, uint32_t tileCount) {
  return p.maxTiles > 0 && p.maxTiles <= kMaxTiles && p.maxPolys > 0 && p.maxPolys <= kMaxPolysPerTile &&
         tileCount <= static_cast<uint32_t>(p.maxTiles) && Finite(p.orig, 3) && std::isfinite(p.tileWidth) &&
         std::isfinite(p.tileHeight) && p.tileWidth > 0 && p.tileHeight > 0;
}

uint64_t Align4(uint64_t n) { return (n + 3) & ~uint64_t{3}; }

// The size Detour's layout gives a tile with these counts; 0 for a count out of range.
uint64_t LaidOutSize(const dtMeshHeader& h) {
  for (int count : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount, h.detailTriCount,
                    h.bvNodeCount, h.offMeshConCount}) {
    if (count < 0 || count > (1 << 24)) return 0;
  }
  auto n = [](int count, size_t size) { return Align4(static_cast<uint64_t>(count) * size); };
  return n(1, sizeof(dtMeshHeader)) + n(h.vertCount, 3 * sizeof(float)) + n(h.polyCount, sizeof(dtPoly)) +
         n(h.maxLinkCount, sizeof(dtLink)) + n(h.detailMeshCount, sizeof(dtPolyDetail)) +
         n(h.detailVertCount, 3 * sizeof(float)) + n(h.detailTriCount, 4) + n(h.bvNodeCount, sizeof(dtBVNode)) +
         n(h.offMeshConCount, sizeof(dtOffMeshConnection));
}

bool ValidPolys(const dtMeshHeader& h, const dtPoly* polys) {
  for (int i = 0; i < h.polyCount; ++i) {
    const dtPoly& poly = polys[i];
    if (poly.vertCount < 1 || poly.vertCount > DT_VERTS_PER_POLYGON) return false;
    for (int j = 0; j < poly.vertCount; ++j) {
      if (poly.verts[j] >= h.vertCount) return false;
      const unsigned short nei = poly.neis[j];
      if (!(nei & DT_EXT_LINK) && nei > h.polyCount) return false;
    }
  }
  return true;
}

bool ValidDetail(const dtMeshHeader& h, const dtPoly* polys, const dtPolyDetail* details, const unsigned char* tris) {
  // Detour reads the detail mesh of every ground polygon by its index.
  if (h.detailMeshCount < h.polyCount - h.offMeshConCount) return false;
  for (int i = 0; i < h.detailMeshCount; ++i) {
    const dtPolyDetail& d = details[i];
    if (static_cast<int64_t>(d.vertBase) + d.vertCount > h.detailVertCount) return false;
    if (static_cast<int64_t>(d.triBase) + d.triCount > h.detailTriCount) return false;
    const int verts = (i < h.polyCount ? polys[i].vertCount : 0) + d.vertCount;
    for (unsigned t = d.triBase; t < d.triBase + d.triCount; ++t)
      for (int k = 0; k < 3; ++k)
        if (tris[t * 4 + k] >= verts) return false;
  }
  return true;
}

bool ValidNodes(const dtMeshHeader& h, const dtBVNode* nodes) {
  for (int i = 0; i < h.bvNodeCount; ++i) {
    const int index = nodes[i].i;
    if (index >= 0 ? index >= h.polyCount : -index > h.bvNodeCount) return false;
  }
  return true;
}

bool ValidConnections(const dtMeshHeader& h, const dtOffMeshConnection* links) {
  for (int i = 0; i < h.offMeshConCount; ++i)
    if (links[i].poly >= h.polyCount) return false;
  return true;
}

// Checks a tile as Detour will read it, so that a crafted or damaged tile is refused rather than
// followed out of its bounds.
bool ValidTile(const unsigned char* data, int32_t size) {
  if (static_cast<size_t>(size) < sizeof(dtMeshHeader)) return false;
  dtMeshHeader h;
  std::memcpy(&h, data, sizeof h);
  if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) return false;
  if (LaidOutSize(h) != static_cast<uint64_t>(size) || h.offMeshBase < 0 || h.offMeshBase > h.polyCount) return false;
  if (!Finite(h.bmin, 3) || !Finite(h.bmax, 3)) return false;
  const unsigned char* at = data + Align4(sizeof(dtMeshHeader));
  auto next = [&at](int count, size_t item) {
    const unsigned char* here = at;
    at += Align4(static_cast<uint64_t>(count) * item);
    return here;
  };
  next(h.vertCount, 3 * sizeof(float));
  const auto* polys = reinterpret_cast<const dtPoly*>(next(h.polyCount, sizeof(dtPoly)));
  next(h.maxLinkCount, sizeof(dtLink));
  const auto* details = reinterpret_cast<const dtPolyDetail*>(next(h.detailMeshCount, sizeof(dtPolyDetail)));
  next(h.detailVertCount, 3 * sizeof(float));
  const auto* tris = next(h.detailTriCount, 4);
  const auto* nodes = reinterpret_cast<const dtBVNode*>(next(h.bvNodeCount, sizeof(dtBVNode)));
  const auto* links =
      reinterpret_cast<const dtOffMeshConnection*>(next(h.offMeshConCount, sizeof(dtOffMeshConnection)));
  return ValidPolys(h, polys) && ValidDetail(h, polys, details, tris) && ValidNodes(h, nodes) &&
         ValidConnections(h, links);
}

// Adds the tiles stored after the header to `mesh`; false if any is cut short or refused.
bool AddTiles(const unsigned char* bytes, size_t total, uint32_t count, dtNavMesh& mesh) {
  size_t at = sizeof(Header);
  for (uint32_t i = 0; i < count; ++i) {
    int32_t size = 0;
    if (!ReadAt(bytes, total, at, size) || size <= 0 || total - at < static_cast<size_t>(size)) return false;
    auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
    if (!data) return false;
    std::memcpy(data, bytes + at, static_cast<size_t>(size));
    at += static_cast<size_t>(size);
    if (!ValidTile(data, size) || dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(data);
      return false;
    }
  }
  return at == total;
}

bool ReadHeader(const unsigned char* bytes, size_t size, Header& header) {
  size_t at = 0;
  return ReadAt(bytes, size, at, header) && std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 &&
         header.format == kFormat;
}

// The whole file, without exceptions (a directory, an unreadable or an oversized file gives
// false; the size is checked before anything is read).
bool ReadFile(const std::string& path, std::vector<char>& out) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxFileSize || size < sizeof(Header)) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  out.resize(static_cast<size_t>(size));
  const size_t read = std::fread(out.data(), 1, out.size(), f);
  const bool ok = std::ferror(f) == 0 && read == out.size() && std::fgetc(f) == EOF;
  std::fclose(f);
  return ok;
}

// Temporary files left by a process that was killed between writing and renaming; one that
// belongs to a running process (another game baking the same mesh) is left alone.
void RemoveStaleTemporaries(const std::string& directory) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    const std::string name = entry.path().filename().string();
    unsigned long long key = 0;
    int pid = 0;
    char tail[8] = {};
    if (std::sscanf(name.c_str(), "navmesh-%16llx.bin.%d.%4s", &key, &pid, tail) != 3 || std::strcmp(tail, "tmp")) {
      continue;
    }
    if (pid > 0 && (::kill(pid, 0) == 0 || errno != ESRCH)) continue;
    std::error_code ignored;
    std::filesystem::remove(entry.path(), ignored);
  }
}

}  // namespace

uint64_t NavMeshCache::KeyOf(const NavGeometry& g, const NavMeshBuildSettings& s) {
  Fnv1a h;
  h.AddValue(kFormat);
  h.AddValue(static_cast<uint32_t>(DT_NAVMESH_VERSION));
  AddTriangles(h, g.walkable);
  AddTriangles(h, g.obstacles);
  AddVolumes(h, g.areaVolumes);
  AddVolumes(h, g.obstacleVolumes);
  for (float v : {s.cellSize, s.cellHeight, s.agentRadius, s.agentHeight, s.agentClimb, s.maxSlope, s.tileSize})
    h.AddValue(v);
  return h.value();
}

std::string NavMeshCache::PathFor(const std::string& directory, uint64_t key) {
  char name[40];
  // The key is padded to 16 hex digits, so 255 gives navmesh-00000000000000ff.bin: 28 characters
  // and the terminator, within the 40.
  std::snprintf(name, sizeof name, "navmesh-%016llx.bin", static_cast<unsigned long long>(key));
  return (std::filesystem::path(directory) / name).string();
}

NavMeshPtr NavMeshCache::Load(const std::string& directory, uint64_t key) {
  RemoveStaleTemporaries(directory);
  const std::string path = PathFor(directory, key);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return nullptr;  // not kept yet
  std::vector<char> bytes;
  if (!ReadFile(path, bytes)) {
    Reject(path, "cannot be read or has an impossible size");
    return nullptr;
  }
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  Header header;
  if (ReadHeader(data, bytes.size(), header) && header.key != key) {
    Reject(path, "belongs to other geometry");
    return nullptr;
  }
  return FromBytes(data, bytes.size(), key, path);
}

NavMeshPtr NavMeshCache::FromBytes(const unsigned char* data, size_t size, uint64_t key, const std::string& origin) {
  Header header;
  if (!ReadHeader(data, size, header)) {
    Reject(origin, "is not a navigation mesh file of this version");
    return nullptr;
  }
  if (header.key != key) return nullptr;
  if (FileChecksum(header, data + sizeof(Header), size - sizeof(Header)) != header.checksum ||
      !SaneParams(header.params, header.tileCount)) {
    Reject(origin, "is damaged");
    return nullptr;
  }
  NavMeshPtr mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(&header.params)) || !AddTiles(data, size, header.tileCount, *mesh)) {
    Reject(origin, "could not be loaded");
    return nullptr;
  }
  return mesh;
}

bool NavMeshCache::KeyIn(const unsigned char* data, size_t size, uint64_t& key) {
  Header header;
  if (!ReadHeader(data, size, header)) return false;
  key = header.key;
  return true;
}

std::vector<char> NavMeshCache::Serialize(uint64_t key, const dtNavMesh& mesh) {
  // The header's place first, filled in once the tiles after it are counted and summed.
  std::vector<char> file(sizeof(Header));
  uint32_t count = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (!tile || !tile->header || tile->dataSize <= 0) continue;
    const int32_t size = tile->dataSize;
    const size_t at = file.size();
    file.resize(at + sizeof size + static_cast<size_t>(size));
    std::memcpy(file.data() + at, &size, sizeof size);
    std::memcpy(file.data() + at + sizeof size, tile->data, static_cast<size_t>(size));
    ++count;
  }
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.format = kFormat;
  header.tileCount = count;
  header.key = key;
  header.params = *mesh.getParams();
  header.checksum = FileChecksum(header, file.data() + sizeof(Header), file.size() - sizeof(Header));
  std::memcpy(file.data(), &header, sizeof header);
  return file;
}

bool NavMeshCache::Save(const std::string& directory, uint64_t key, const dtNavMesh& mesh) {
  const std::vector<char> file = Serialize(key, mesh);
  const std::string path = PathFor(directory, key);
  // One temporary file per process: two games baking the same mesh do not write into each other.
  const std::string temporary = path + "." + std::to_string(::getpid()) + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    if (!out.flush()) {
      Log::Warning("NavMesh: could not write the cache " + temporary);
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    Log::Warning("NavMesh: could not store the cache " + path + ": " + error.message());
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace hs
