#pragma once

#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class GameObject;
class Text;
}  // namespace hs

namespace hs::game {

// Tells the player, on screen, when progress cannot be saved and why; retries the save every few
// seconds while changes wait, and says when saving works again. At the start it also says when
// the saved progress had to be restored from its last good copy. Reads the store, never time
// scale: it keeps working in a paused game.
class SaveStatusNotice : public Behaviour {
  HS_COMPONENT(SaveStatusNotice)

 public:
  Ref<GameObject> panel;
  Ref<Text> text;
  float retrySeconds = 5.f;
  float goodNewsSeconds = 4.f;
  float restoredSeconds = 8.f;
  // What the panel shows; empty while it is hidden.
  std::string message;

  void Start() override;
  void Update() override;

  static void Describe(TypeBuilder<SaveStatusNotice>& b);

 private:
  void Show(const std::string& line, double until);
  void Retry();

  double clock_ = 0;
  double hideAt_ = 0;
  double retryAt_ = 0;
  bool failing_ = false;
};

}  // namespace hs::game
