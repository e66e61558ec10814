#include "platform/nav/internal/NavMeshCache.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include <DetourAlloc.h>

#include "platform/runtime/Log.h"

namespace hs {
namespace {

constexpr char kMagic[8] = {'H', 'S', 'N', 'A', 'V', 'M', 'S', 'H'};
constexpr uint32_t kFormat = 1;

// Fixed-size start of a cache file; the tiles follow, each as its size and its bytes.
struct Header {
  char magic[8];
  uint32_t format;
  uint32_t tileCount;
  uint64_t key;
  uint64_t checksum;  // of everything after the header
  dtNavMeshParams params;
};

// FNV-1a, 64 bits.
class Hash {
 public:
  void Add(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 0x100000001b3ull;
  }
  template <class T>
  void Add(const std::vector<T>& v) {
    const uint64_t n = v.size();
    Add(&n, sizeof n);
    Add(v.data(), v.size() * sizeof(T));
  }
  template <class T>
  void AddValue(const T& v) {
    Add(&v, sizeof v);
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 0xcbf29ce484222325ull;
};

void AddTriangles(Hash& h, const NavGeometry::Triangles& t) {
  h.Add(t.vertices);
  h.Add(t.indices);
  h.Add(t.areas);
}

void AddVolumes(Hash& h, const std::vector<NavGeometry::Volume>& volumes) {
  h.AddValue(static_cast<uint64_t>(volumes.size()));
  for (const NavGeometry::Volume& v : volumes) {
    h.Add(v.hull);
    h.AddValue(v.minY);
    h.AddValue(v.maxY);
    h.AddValue(v.area);
  }
}

void Reject(const std::string& path, const std::string& why) {
  Log::Warning("NavMesh: cache " + path + " " + why + "; building the mesh again");
}

// The bytes of a cache file, read from the front.
struct Reader {
  const unsigned char* data;
  size_t size;
  size_t at = 0;

  size_t left() const { return size - at; }
  template <class T>
  bool Read(T& out) {
    if (left() < sizeof(T)) return false;
    std::memcpy(&out, data + at, sizeof(T));
    at += sizeof(T);
    return true;
  }
};

// Adds the tiles that follow the header to `mesh`; false if any is cut short or refused.
bool AddTiles(Reader& in, uint32_t count, dtNavMesh& mesh) {
  for (uint32_t i = 0; i < count; ++i) {
    int32_t size = 0;
    if (!in.Read(size) || size <= 0 || in.left() < static_cast<size_t>(size)) return false;
    auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
    if (!data) return false;
    std::memcpy(data, in.data + in.at, static_cast<size_t>(size));
    in.at += static_cast<size_t>(size);
    if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(data);
      return false;
    }
  }
  return in.left() == 0;
}

// The whole file, without exceptions (a directory or an unreadable file gives false).
bool ReadFile(const std::string& path, std::vector<char>& out) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char chunk[65536];
  size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
  const bool ok = std::ferror(f) == 0;
  std::fclose(f);
  return ok;
}

}  // namespace

uint64_t NavMeshCache::KeyOf(const NavGeometry& g, const NavMeshBuildSettings& s) {
  Hash h;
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
  std::snprintf(name, sizeof name, "navmesh-%016llx.bin", static_cast<unsigned long long>(key));
  return (std::filesystem::path(directory) / name).string();
}

NavMeshPtr NavMeshCache::Load(const std::string& directory, uint64_t key) {
  const std::string path = PathFor(directory, key);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return nullptr;  // not kept yet
  std::vector<char> bytes;
  if (!ReadFile(path, bytes)) {
    Reject(path, "cannot be read");
    return nullptr;
  }
  Reader peek{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
  Header header;
  if (peek.Read(header) && std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 && header.format == kFormat &&
      header.key != key) {
    Reject(path, "belongs to other geometry");
    return nullptr;
  }
  return FromBytes(peek.data, peek.size, key, path);
}

NavMeshPtr NavMeshCache::FromBytes(const unsigned char* data, size_t size, uint64_t key, const std::string& origin) {
  Reader in{data, size};
  Header header;
  if (!in.Read(header) || std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.format != kFormat) {
    Reject(origin, "is not a navigation mesh file of this version");
    return nullptr;
  }
  if (header.key != key) return nullptr;
  Hash sum;
  sum.Add(data + sizeof(Header), size - sizeof(Header));
  if (sum.value() != header.checksum) {
    Reject(origin, "is damaged");
    return nullptr;
  }
  NavMeshPtr mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(&header.params)) || !AddTiles(in, header.tileCount, *mesh)) {
    Reject(origin, "could not be loaded");
    return nullptr;
  }
  return mesh;
}

bool NavMeshCache::KeyIn(const unsigned char* data, size_t size, uint64_t& key) {
  Reader in{data, size};
  Header header;
  if (!in.Read(header) || std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.format != kFormat) return false;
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
  Hash sum;
  sum.Add(file.data() + sizeof(Header), file.size() - sizeof(Header));
  header.checksum = sum.value();
  header.params = *mesh.getParams();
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
