// The preference store opened on a damaged file: it opens (renaming what it cannot use), and a
// value saved afterwards is read back after reopening.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/PreferenceStore.h"

namespace {

std::filesystem::path Scratch() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("hs-fuzz-prefs-" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path dir = Scratch();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "prefs.sqlite").string();
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  {
    auto store = hs::PreferenceStore::Open(file, nullptr);
    store->GetInt("levelNum");
    store->GetString("standardKey");
    store->SetInt("amount", 42);
    if (!store->Save()) return 0;
  }
  auto again = hs::PreferenceStore::Open(file, nullptr);
  if (again->IsPersistent() && again->GetInt("amount") != 42) std::abort();
  return 0;
}
