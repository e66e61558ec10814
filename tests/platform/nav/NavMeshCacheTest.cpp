#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/nav/NavTestSupport.h"

namespace hs::test {
namespace {

namespace fs = std::filesystem;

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

struct Damage {
  const char* name;
  std::function<void(std::string&)> apply;
};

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
    EXPECT_FALSE(Warned());
    EXPECT_EQ(Files().size(), 1u);
  }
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
