// Renders the desktop test scene offscreen and writes a screenshot:
//   hs_desktop_shot OUT.png [FRAMES]
#include <iostream>
#include <string>

#include "app/HeadlessSession.h"
#include "app/desktop/DesktopApp.h"
#include "platform/runtime/SceneManager.h"
#include "tests/desktop/DesktopTestScene.h"

// Exits with 2 for a missing argument and 1 when the session cannot open; otherwise the result is
// RunDesktop's.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: hs_desktop_shot OUT.png [FRAMES]\n";
    return 2;
  }
  std::string error;
  // Held in a local so that the session stays open until RunDesktop returns.
  const auto session = hs::HeadlessSession::Open(hs::HeadlessSession::Options{"", true, 1, false}, &error);
  if (!session) {
    std::cerr << "hs_desktop_shot: " << error << "\n";
    return 1;
  }
  // Registered before RunDesktop, which is given the scene by name alone.
  hs::SceneManager::Register(hs::DesktopTestScene::kName, hs::DesktopTestScene::Build);
  hs::DesktopOptions options;
  options.startScene = hs::DesktopTestScene::kName;
  options.screenshotPath = argv[1];
  options.frames = argc > 2 ? std::stoll(argv[2]) : 3;
  return hs::RunDesktop(options);
}
