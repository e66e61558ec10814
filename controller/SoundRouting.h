#pragma once
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Routine.h"

namespace hs::game {

class ComponentsController;

// Which music the game controller plays when, and its one way to the sound manager.
class SoundRouting {
 public:
  explicit SoundRouting(ComponentsController& controller) : c_(controller) {}

  void PlaySound(const std::string& name);
  void PlaySound(const std::string& name, float volume);
  void PlayVictorySound(const std::string& name);
  void StopSound(const std::string& name);

  // Menu music in place of the play music.
  void MenuEnableSound();
  // Play music in place of the menu music, unless the start menu shows.
  void MenuDisableSound();
  // The chase music of a wanted level (1 to 3); other levels play nothing.
  void PlayChase(int wantedLevel);
  // The play music after a cool-down, unless something already brought it back.
  void ResumeAfterCoolDown();
  // The play music, at half volume, 5 s after a mission ends.
  Routine PlayBGSound();

 private:
  ComponentsController& c_;
};

}  // namespace hs::game
