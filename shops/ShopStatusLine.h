#pragma once
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

namespace hs {
class Text;
}  // namespace hs

namespace hs::game {

// The shops' status line: one message shown for a fixed time; a message that arrives while one
// shows is dropped, and the one shown keeps its remaining time.
class ShopStatusLine {
 public:
  ShopStatusLine() = delete;

  // The routine of one message. `busy` is the owner's flag: set while the message shows. Start
  // it with the owner's StartRoutine, whose first step runs at once.
  static Routine Print(Ref<Text> line, bool& busy, std::string status, float seconds);
  // Empties and hides the line and clears `busy`: for an owner whose routine was cut short.
  static void Clear(const Ref<Text>& line, bool& busy);
};

}  // namespace hs::game
