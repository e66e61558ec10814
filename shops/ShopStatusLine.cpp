/*
 * Print claims the flag, shows the message and waits, then ends in Clear, which frees the flag and
 * hides the line.
 */
#include "shops/ShopStatusLine.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/Text.h"

namespace hs::game {

Routine ShopStatusLine::Print(Ref<Text> line, bool& busy, std::string status, float seconds) {
  if (busy) co_return;
  busy = true;
  line->gameObject()->SetActive(true);
  line->SetText(std::move(status));
  co_await WaitSeconds{seconds};
  Clear(line, busy);
}

void ShopStatusLine::Clear(const Ref<Text>& line, bool& busy) {
  // Freed first, so a missing line still releases the flag.
  busy = false;
  if (!line) return;
  line->SetText("");
  line->gameObject()->SetActive(false);
}

}  // namespace hs::game
