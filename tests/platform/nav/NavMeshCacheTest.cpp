#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <DetourNavMesh.h>

#include "platform/runtime/Fnv1a.h"
#include "tests/platform/nav/NavTestSupport.h"

namespace hs::test {
namespace {

namespace fs = std::filesystem;

struct Damage {
  const char* name;
  std::function<void(std::string&)> apply;
};

// The fixture's scene with the mesh kept in a fresh directory.
class NavMeshCacheTest : public NavTest {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("hs-navcache-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    NavTest::SetUp();
    expected_ = Route();
    NavMesh::SetCacheDirectory(dir_.string());
  }
  void TearDown() override {
    NavMesh::ClearBuiltInMeshes();
    NavMesh::SetCacheDirectory("");
    NavMesh::SetBuildSettings({});
    NavTest::TearDown();
    fs::remove_all(dir_);
  }

  // The kept files, by name.
  std::vector<fs::path> Files() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path());
    return out;
  }
  static ino_t Inode(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
  }
  // Corners of a path round the building, as text.
  static std::string Route() {
    NavMeshPath path;
    if (!NavMesh::CalculatePath({0, 0, -12}, {0, 0, 8}, NavMesh::AllAreas, path)) return "none";
    std::string out;
    for (const Vector3& c : path.corners) out += c.ToString() + " ";
    return out;
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static bool Warned() { return Log::Joined().find("NavMesh: cache") != std::string::npos; }

  // Each damage to the kept file is reported in one line, the mesh is built again and the file
  // is replaced by a good one, which the next build uses quietly.
  template <size_t N>
  void ExpectEachRefusedAndReplaced(const Damage (&damages)[N]) {
    ASSERT_TRUE(NavMesh::Build());
    const fs::path kept = Files().front();
    for (const Damage& d : damages) {
      SCOPED_TRACE(d.name);
      std::string bytes;
      {
        std::ifstream in(kept, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
      d.apply(bytes);
      std::ofstream(kept, std::ios::binary | std::ios::trunc) << bytes;
      Log::Clear();
      ASSERT_TRUE(NavMesh::Build());
      EXPECT_TRUE(Warned());
      EXPECT_EQ(Route(), expected_);
      Log::Clear();
      ASSERT_TRUE(NavMesh::Build());
      EXPECT_FALSE(Warned()) << "the refused file was replaced";
      EXPECT_EQ(Files().size(), 1u);
    }
  }

  fs::path dir_;
  std::string expected_;
};

TEST_F(NavMeshCacheTest, ABuildIsKeptOnceAndLoadedAfterwards) {
  ASSERT_TRUE(NavMesh::Build());
  ASSERT_EQ(Files().size(), 1u);
  const fs::path kept = Files().front();
  EXPECT_EQ(kept.extension(), ".bin");
  const ino_t inode = Inode(kept);
  EXPECT_EQ(Route(), expected_);
  Log::Clear();
  ASSERT_TRUE(NavMesh::Build());
  EXPECT_EQ(Inode(kept), inode);  // loaded, not written again
  EXPECT_EQ(Route(), expected_);
  EXPECT_FALSE(Warned());
  // A walker finds its way on the loaded mesh just as well.
  NavMeshAgent* a = Walker("Walker", {0, 0, -12});
  ASSERT_TRUE(a->SetDestination({0, 0, 8}));
  EXPECT_LT(UntilArrived(a, 30), 30.f);
}

// Other geometry or other settings make another key: the old file is not used for them.
TEST_F(NavMeshCacheTest, OtherGeometryOrSettingsBuildAfresh) {
  ASSERT_TRUE(NavMesh::Build());
  GameObject* wall = Source("Wall", {0, 1, 2}, {30, 2, 1}, NavMesh::kNotWalkable);
  ASSERT_TRUE(NavMesh::Build());
  EXPECT_EQ(Files().size(), 2u);
  EXPECT_NE(Route(), expected_);  // the wall is in the way now
  Object::Destroy(wall);
  Engine::Frame(0.02f);
  NavMeshBuildSettings wider;
  wider.agentRadius = 0.8f;
  NavMesh::SetBuildSettings(wider);
  ASSERT_TRUE(NavMesh::Build());
  EXPECT_EQ(Files().size(), 3u);
  wider.threads = 1;  // how many builders work does not change the mesh
  NavMesh::SetBuildSettings(wider);
  ASSERT_TRUE(NavMesh::Build());
  EXPECT_EQ(Files().size(), 3u);
  EXPECT_FALSE(Warned());
}

// A kept file built into the program is used for its own geometry before the directory is
// looked at; other geometry builds (and keeps) silently; a damaged one is reported and built.
TEST_F(NavMeshCacheTest, AMeshBuiltIntoTheProgramServesItsOwnGeometryFirst) {
  ASSERT_TRUE(NavMesh::Build());
  std::string builtIn = Read(Files().front());
  fs::remove(Files().front());
  NavMesh::AddBuiltInMesh(reinterpret_cast<const unsigned char*>(builtIn.data()), builtIn.size());
  Log::Clear();
  ASSERT_TRUE(NavMesh::Build());
  EXPECT_TRUE(Files().empty()) << "taken from the program, nothing to keep";
  EXPECT_EQ(Route(), expected_);
  EXPECT_FALSE(Warned());

  GameObject* wall = Source("Wall", {0, 1, 2}, {30, 2, 1}, NavMesh::kNotWalkable);
  ASSERT_TRUE(NavMesh::Build());
  EXPECT_EQ(Files().size(), 1u);
  EXPECT_FALSE(Warned());
  Object::Destroy(wall);
  Engine::Frame(0.02f);

  builtIn[builtIn.size() - 100] ^= 0x5a;
  ASSERT_TRUE(NavMesh::Build());
  EXPECT_TRUE(Warned());
  EXPECT_EQ(Files().size(), 2u) << "built and kept in the directory";
  EXPECT_EQ(Route(), expected_);
}

// A kept file that cannot be used is reported in one line, the mesh is built again, and the
// file is replaced by a good one.
TEST_F(NavMeshCacheTest, ADamagedFileIsReportedAndReplaced) {
  const Damage damages[] = {
      {"empty", [](std::string& b) { b.clear(); }},
      {"cut short", [](std::string& b) { b.resize(b.size() / 2); }},
      {"flipped byte", [](std::string& b) { b[b.size() - 100] ^= 0x5a; }},
      {"other file", [](std::string& b) { b.replace(0, 8, "SQLite f"); }},
      {"trailing bytes", [](std::string& b) { b += "extra"; }},
  };
  ExpectEachRefusedAndReplaced(damages);
}

// The cache file's layout as far as these tests reach into it: a header of 64 bytes (60 and padding) holding the
// file checksum at 24 and the mesh origin at 32, then each tile as its size and Detour's bytes.
constexpr size_t kHeaderSize = 64;
constexpr size_t kChecksumAt = 24;
constexpr size_t kOriginAt = 32;
constexpr size_t kTileAt = kHeaderSize + 4;

// Recomputes the file checksum, as a crafted file would.
void Reseal(std::string& b) {
  std::string zeroed = b;
  std::memset(zeroed.data() + kChecksumAt, 0, 8);
  Fnv1a sum;
  sum.Add(zeroed.data(), kHeaderSize);
  sum.Add(zeroed.data() + kHeaderSize, zeroed.size() - kHeaderSize);
  const uint64_t value = sum.value();
  std::memcpy(b.data() + kChecksumAt, &value, 8);
}

template <class T>
T At(const std::string& b, size_t offset) {
  T v;
  std::memcpy(&v, b.data() + offset, sizeof v);
  return v;
}

template <class T>
void Put(std::string& b, size_t offset, T v) {
  std::memcpy(b.data() + offset, &v, sizeof v);
}

// Header fields and tiles are covered by the check, and a tile that passes the checksum is still
// checked against Detour's layout before Detour reads it: nothing crafted crashes the start.
TEST_F(NavMeshCacheTest, HeaderAndCraftedTilesAreRefused) {
  const Damage damages[] = {
      {"origin's sign flipped", [](std::string& b) { b[kOriginAt + 3] ^= static_cast<char>(0x80); }},
      {"a tile claiming more polygons than it holds",
       [](std::string& b) {
         Put<int>(b, kTileAt + 24, 1 << 20);
         Reseal(b);
       }},
      {"a polygon's vertex beyond the tile's vertices",
       [](std::string& b) {
         const int vertCount = At<int>(b, kTileAt + 28);
         const size_t polys = kTileAt + ((sizeof(dtMeshHeader) + 3) & ~size_t{3}) + ((vertCount * 12 + 3) & ~3);
         Put<unsigned short>(b, polys + 4, 0xFFFF);
         Reseal(b);
       }},
      {"a mesh asking for a million tiles",
       [](std::string& b) {
         Put<int>(b, kOriginAt + 20, 1 << 20);
         Reseal(b);
       }},
  };
  ExpectEachRefusedAndReplaced(damages);
}

// A file far larger than any mesh is refused by its size, before anything is read.
TEST_F(NavMeshCacheTest, AnOversizedFileIsRefusedUnread) {
  ASSERT_TRUE(NavMesh::Build());
  const fs::path kept = Files().front();
  fs::resize_file(kept, uintmax_t{1} << 34);  // sparse: no disk is used
  Log::Clear();
  ASSERT_TRUE(NavMesh::Build());
  EXPECT_NE(Log::Joined().find("impossible size"), std::string::npos) << Log::Joined();
  EXPECT_EQ(Route(), expected_);
  EXPECT_LT(fs::file_size(kept), uintmax_t{1} << 24);
}

// A temporary file of a process killed between writing and renaming is removed; one of a
// running process is that process's business.
TEST_F(NavMeshCacheTest, TemporariesOfDeadProcessesAreRemoved) {
  ASSERT_TRUE(NavMesh::Build());
  const std::string name = Files().front().filename().string();
  const fs::path dead = dir_ / (name + ".2147483646.tmp");
  const fs::path alive = dir_ / (name + "." + std::to_string(::getpid()) + ".tmp");
  std::ofstream(dead) << "left by a kill";
  std::ofstream(alive) << "being written";
  ASSERT_TRUE(NavMesh::Build());
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_TRUE(fs::exists(alive));
}

// Something that is no file where the mesh would be kept: reported, built, never thrown.
TEST_F(NavMeshCacheTest, AFolderInTheWayIsReportedAndTheMeshBuilt) {
  ASSERT_TRUE(NavMesh::Build());
  const fs::path kept = Files().front();
  fs::remove(kept);
  fs::create_directory(kept);
  Log::Clear();
  ASSERT_TRUE(NavMesh::Build());
  EXPECT_TRUE(Warned());
  EXPECT_EQ(Route(), expected_);
}

TEST_F(NavMeshCacheTest, AnUnwritableDirectoryOnlyCostsTheKeeping) {
  NavMesh::SetCacheDirectory((dir_ / "missing" / "deeper").string());
  Log::Clear();
  ASSERT_TRUE(NavMesh::Build());
  EXPECT_EQ(Route(), expected_);
  EXPECT_NE(Log::Joined().find("NavMesh: could not"), std::string::npos);
}

}  // namespace
}  // namespace hs::test
