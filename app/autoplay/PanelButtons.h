#pragma once
#include "base/GameNamespace.h"

#include "platform/runtime/Ref.h"

namespace hs {
class GameObject;
}

namespace hs::game {
class ComponentsController;
class CrashAndReward;
}  // namespace hs::game

namespace autoplay {

// Answers whichever panel is up, as a player does: the start menu, the tutorial, the crash
// notice, the score panel and the restart panel each wait for their button, which is clicked
// once the panel has shown for a moment.
class PanelButtons {
 public:
  // The scene's controller and crash handler (which may be missing); after every scene load.
  void Attach(game::ComponentsController* controller, game::CrashAndReward* crashes);
  // True while a panel is up, whether or not its button was clicked this frame.
  bool Act();

 private:
  bool Click(hs::GameObject* panel, const char* button);

  hs::Ref<game::ComponentsController> controller_;
  hs::Ref<game::CrashAndReward> crashes_;
  double shownSince_ = -1;
};

}  // namespace autoplay
