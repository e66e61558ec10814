// Bakes a scene's navigation mesh at build time, so that the program ships it: the scene is
// loaded headless in a fresh data directory, where the navigation system keeps the mesh it builds
// in its cache file format, and that file is copied to the output path.
#include <filesystem>
#include <iostream>
#include <string>

#include "app/HeadlessSession.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/SceneManager.h"
#include "scenes/SceneCatalog.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrameDelta = 1.f / 60;

// The one mesh file kept in `directory`, or an empty path.
fs::path KeptMesh(const fs::path& directory) {
  std::error_code error;
  fs::path found;
  for (const auto& entry : fs::directory_iterator(directory, error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("navmesh-", 0) != 0 || entry.path().extension() != ".bin") continue;
    if (!found.empty()) return {};
    found = entry.path();
  }
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: navbake OUTPUT SCENE\n";
    return 2;
  }
  const fs::path output = argv[1];
  const std::string scene = argv[2];
  scenes::RegisterAllScenes();
  if (!hs::SceneManager::Exists(scene)) {
    std::cerr << "navbake: unknown scene " << scene << "\n";
    return 2;
  }
  std::string failure;
  auto session = hs::HeadlessSession::Open({"", true, 0, false}, &failure);
  if (!session) {
    std::cerr << "navbake: " << failure << "\n";
    return 2;
  }
  hs::SceneManager::LoadScene(scene);
  hs::Engine::Frame(kFrameDelta);
  const fs::path kept = KeptMesh(session->dataDirectory().path());
  if (kept.empty()) {
    std::cerr << "navbake: " << scene << " kept no single navigation mesh\n";
    return 1;
  }
  std::error_code error;
  fs::create_directories(output.parent_path(), error);
  fs::copy_file(kept, output, fs::copy_options::overwrite_existing, error);
  if (error) {
    std::cerr << "navbake: cannot write " << output << ": " << error.message() << "\n";
    return 1;
  }
  return 0;
}
