/*
 * Gives the store tests byte-exact file helpers and a fixture with a scratch directory. The
 * fixture's path helpers build on dir_, which is set in SetUp, so they are of use only from then
 * on.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace hs {

// A file that cannot be opened reads as an empty string, just like an empty file.
inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  // The temporary stream is closed at the end of the statement, so the bytes are written out
  // before the function returns.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A fresh directory per test (ctest runs tests in parallel processes), removed afterwards.
class StoreTestDir : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("hs_store_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    // Clears leftovers of a run that ended before TearDown and had the same process id.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string File(const std::string& name = "prefs.db") const { return (dir_ / name).string(); }

  // Files in the directory whose names start with prefix.
  std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    // The iteration order is unspecified, so callers must not rely on the order of the result.
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) == 0) found.push_back(entry.path().string());
    }
    return found;
  }

  std::filesystem::path dir_;
};

}  // namespace hs
