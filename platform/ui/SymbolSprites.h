#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Registry.h"

namespace hs {

class Sprite;

// Icons that tell their kinds apart by colour get a shape of their own while the colour-blind
// symbols are on (Accessibility): every image below this object showing a plain sprite of the
// table shows its symbol sprite instead, and the plain one again once the setting is off. Icons
// added below it later (copies of a template) follow too.
class SymbolSprites final : public Behaviour {
  HS_COMPONENT(SymbolSprites)

 public:
  static void Describe(TypeBuilder<SymbolSprites>& b);

  // Plain sprite, symbol sprite.
  std::vector<std::pair<std::shared_ptr<Sprite>, std::shared_ptr<Sprite>>> table;

  void LateUpdate() override;
};

}  // namespace hs
